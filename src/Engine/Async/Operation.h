#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Failure.h"

namespace Engine {

enum class OperationStatus { Running, Succeeded, Failed };

/// A handle on work that a service does over several frames. Copies refer to the same work. Unlike a task it can be
/// watched while it runs, and awaiting it never throws: the status says how it ended.
template <class T = std::monostate>
class Operation {
public:
    OperationStatus Status() const { return state->status; }
    bool IsDone() const { return Status() != OperationStatus::Running; }
    bool Succeeded() const { return Status() == OperationStatus::Succeeded; }

    /// From 0 to 1.
    float Progress() const { return state->progress; }
    /// `T{}` unless the operation has succeeded.
    const T& Result() const { return state->result; }
    const std::string& Error() const { return state->error; }

    /// Runs `callback` when the operation ends, or at once if it has.
    void OnCompleted(std::function<void(const Operation&)> callback) const {
        if (IsDone())
            callback(*this);
        else
            state->callbacks.push_back(std::move(callback));
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        OnCompleted([coroutine = waiter.promise().Handle()](const Operation&) { coroutine.Resume(); });
    }
    void await_resume() const {}

    // For the service that does the work.
    void SetProgress(float progress) const { state->progress = progress; }
    void Succeed(T result = {}) const {
        state->result = std::move(result);
        state->progress = 1;
        End(OperationStatus::Succeeded);
    }
    void Fail(std::string error) const {
        state->error = std::move(error);
        End(OperationStatus::Failed);
    }
    std::shared_ptr<const void> Identity() const { return state; }

private:
    struct State {
        OperationStatus status = OperationStatus::Running;
        float progress = 0;
        T result{};
        std::string error;
        std::vector<std::function<void(const Operation&)>> callbacks;
    };

    void End(OperationStatus status) const {
        // A callback may drop the handle through which we were called.
        const Operation self = *this;
        self.state->status = status;
        for (const auto& callback : std::exchange(self.state->callbacks, {}))
            ReportIfThrows(nullptr, [&] { callback(self); });
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
