#pragma once

#include "Engine/OnePerProcess.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/TypeName.h"

/// Base of a component that exists once: `class AdManager : public MonoSingleton<AdManager>`.
template <class T>
class ONE_PER_PROCESS MonoSingleton : public Engine::Component {
public:
    /// The living instance. When there is none, one is made, and has woken up, on a new object named after `T`.
    static Engine::Ref<T> Inst() {
        if (!_instance)
            _instance = Engine::SceneObject::Create(Engine::FullTypeName<T>())->template AddComponent<T>();
        return _instance;
    }

protected:
    /// The first to wake up becomes the instance, and a later one has its whole scene object destroyed. An override
    /// calls this first.
    void WakeUp() override {
        if (!_instance)
            _instance = static_cast<T*>(this);
        else if (_instance.Get() != this)
            Owner()->Destroy();
    }

    static inline Engine::Ref<T> _instance;
};
