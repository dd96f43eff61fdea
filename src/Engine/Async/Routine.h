#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/Failure.h"

namespace Engine {

/// A coroutine that nobody awaits. It can be stopped, and it stops by itself when the object that it is a member of
/// is destroyed. The value is only a handle: dropping it leaves the routine running.
class Routine {
public:
    struct promise_type : Coroutine::Promise {
        template <class... Arguments>
        explicit promise_type(Arguments&... arguments)
            : Promise(std::coroutine_handle<promise_type>::from_promise(*this), OwnerAmong(arguments...),
                      Lifetime::EndsWithOwner) {}

        Routine get_return_object() const { return Routine(Handle()); }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const {
            ReportFailure({Describe(std::current_exception()), Failure::Origin::Task, Owner()});
        }
    };

    Routine() = default;

    /// Tasks that the routine has started go on. Does nothing once the routine has ended.
    void Stop() const { coroutine.Stop(); }

private:
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

}  // namespace Engine
