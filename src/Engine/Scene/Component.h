#pragma once

#include <string_view>

#include "Engine/Object.h"
#include "Engine/Text.h"

namespace Engine {

class SceneObject;

/// A behaviour of a scene object. An exception that escapes one of the engine's calls goes to `ReportFailure`, and
/// the frame goes on.
class Component : public Object {
public:
    /// Set from the wake-up on, not in the constructor.
    const Ref<SceneObject>& Owner() const { return owner; }
    bool HasStarted() const { return started; }

protected:
    /// Once: while the component is being added to an active object, or else when the object becomes active.
    virtual void WakeUp() {}
    /// Once, before the component's first frame.
    virtual void Start() {}
    virtual void EachFrame() {}
    /// The app has gone to the background, or come back.
    virtual void OnPause(bool /*paused*/) {}
    /// A message sent to the owner. Returns whether this component has a method of that name.
    virtual bool OnMessage(std::string_view /*method*/, const Text& /*message*/) { return false; }

private:
    friend class Scene;
    friend class SceneObject;

    Ref<SceneObject> owner;
    bool awake = false;
    bool started = false;
};

}  // namespace Engine
