#pragma once

#include <chrono>
#include <vector>

#include "Engine/Async/Coroutine.h"

namespace Engine {

/// Awaited by a task or a routine, which goes on in the first later frame by which so much game time has passed.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::chrono::duration<double> gameTime);

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Begin(waiter.promise().Handle());
    }
    void await_resume() const {}

    /// For the frame loop: moves game time on and hands out the coroutines whose waits are over.
    static std::vector<Coroutine> AdvanceClock(std::chrono::nanoseconds gameTime);

private:
    void Begin(Coroutine waiter) const;

    std::chrono::nanoseconds length;
};

inline Wait NextFrame() {
    return Wait(std::chrono::seconds(0));
}

}  // namespace Engine
