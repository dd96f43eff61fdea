#pragma once

#include "Engine/Scene/SceneObject.h"

/// Returns `instance`, the component to which a native SDK sends its answers. While that is missing, one is made on a
/// hidden object that outlasts scene loads.
template <class Receiver>
Engine::Ref<Receiver> EnsureCallbackObject(Engine::Ref<Receiver>& instance, const char* name) {
    if (!instance) {
        const auto object = Engine::SceneObject::Create(name);
        object->hideFlags = Engine::HideFlags::HideAndDontSave;
        object->KeepAcrossSceneLoads();
        instance = object->AddComponent<Receiver>();
    }
    return instance;
}
