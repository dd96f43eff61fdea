#pragma once

#include <coroutine>
#include <cstdint>

#include "Engine/Object.h"

namespace Engine {

/// A weak handle on a task's or routine's frame. Frames own themselves, and whatever they wait for holds only one of
/// these, so either side may go first: once the frame has ended, every operation here does nothing.
class Coroutine {
public:
    class Promise;

    Coroutine() = default;

    void Resume() const;

    /// The coroutine is never resumed again. Its frame goes when its current wait is over.
    void Stop() const;

    static void DestroyAll();

private:
    std::uint64_t id = 0;
};

/// What tasks and routines have in common: they run at once up to their first wait, and one that is a member of an
/// `Object` keeps that object in memory until it ends.
class Coroutine::Promise {
public:
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;

    std::suspend_never initial_suspend() const noexcept { return {}; }

    Coroutine Handle() const { return handle; }

protected:
    enum class Lifetime { Independent, EndsWithOwner };

    Promise(std::coroutine_handle<> frame, Ref<Object> owner, Lifetime lifetime);
    ~Promise();

    /// A promise is constructed from its coroutine's arguments, of which a member function's first is its object.
    static Ref<Object> OwnerAmong() { return nullptr; }
    template <class First, class... Rest>
    static Ref<Object> OwnerAmong(First& first, Rest&...) {
        if constexpr (std::derived_from<First, Object>)
            return const_cast<Object*>(static_cast<const Object*>(&first));
        else
            return nullptr;
    }

    const Ref<Object>& Owner() const { return owner; }

private:
    friend class Coroutine;

    Coroutine handle;
    std::coroutine_handle<> frame;
    Ref<Object> owner;
    Lifetime lifetime;
    bool stopped = false;
};

}  // namespace Engine
