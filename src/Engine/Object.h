#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine {

/// Something that the engine can destroy while others still hold it. Destruction ends its part in the game; its
/// memory stays until the last `Ref` goes, so no holder is ever left with a dangling pointer.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return state == State::Destroyed; }

protected:
    /// The place to let go of other objects: two that hold each other would otherwise never be freed.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    enum class State { Alive, Doomed, Destroyed };

    void DestroyNow();
    static void DestroyDoomed();

    State state = State::Alive;
};

/// A shared hold on an `Object`. It tests as missing when it is empty and when the object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> object) : held(std::move(object)) {}
    Ref(T* object) : held(object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : held(other.Shared()) {}

    explicit operator bool() const { return held && !held->IsDestroyed(); }

    /// Throws when nothing was ever assigned. A destroyed object can still be reached.
    T* operator->() const {
        if (!held)
            throw std::logic_error("a missing object was used");
        return held.get();
    }
    T& operator*() const { return *operator->(); }

    T* Get() const { return held.get(); }
    const std::shared_ptr<T>& Shared() const { return held; }

    /// Empty unless the object is a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return std::dynamic_pointer_cast<Derived>(held);
    }

    friend bool operator==(const Ref&, const Ref&) = default;

private:
    std::shared_ptr<T> held;
};

template <std::derived_from<Object> T>
Ref<T> Make() {
    return std::make_shared<T>();
}

/// A member function as a callback, which keeps its object in memory.
template <std::derived_from<Object> T, class Method>
auto Bind(T* object, Method method) {
    return std::bind_front(method, Ref(object).Shared());
}

}  // namespace Engine
