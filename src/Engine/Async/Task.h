#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "Engine/Async/Coroutine.h"
#include "Engine/Failure.h"

namespace Engine {
namespace Detail {

/// How a task ended, shared by its frame and its `Task`.
template <class T>
struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr exception;
    Coroutine waiter;
    // Weak, since the owner may keep the `Task` in a member.
    std::weak_ptr<Object> owner;

    // An awaiter takes the exception out, so one that is still here was seen by nobody.
    ~Outcome() {
        if (exception)
            ReportFailure({Describe(exception), Failure::Origin::Task, owner.lock()});
    }
};

template <class T>
struct Returns {
    std::shared_ptr<Outcome<T>> outcome = std::make_shared<Outcome<T>>();
    void return_value(T value) { outcome->value.emplace(std::move(value)); }
};

template <>
struct Returns<void> {
    std::shared_ptr<Outcome<void>> outcome = std::make_shared<Outcome<void>>();
    void return_void() { outcome->value.emplace(); }
};

}  // namespace Detail

/// An asynchronous function on the main thread. It runs at once up to its first wait and cannot be cancelled.
/// Await it once, for its result or its exception, or `Forget` it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Coroutine::Promise, Detail::Returns<T> {
        template <class... Arguments>
        explicit promise_type(Arguments&... arguments)
            : Promise(std::coroutine_handle<promise_type>::from_promise(*this), OwnerAmong(arguments...),
                      Lifetime::Independent) {
            this->outcome->owner = Owner().Shared();
        }

        Task get_return_object() const { return Task(this->outcome); }
        void unhandled_exception() const { this->outcome->exception = std::current_exception(); }
        std::suspend_never final_suspend() const noexcept {
            this->outcome->waiter.Resume();
            return {};
        }
    };

    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    /// Lets the task run on by itself. Should it fail, that goes to `ReportFailure`.
    void Forget() && { outcome.reset(); }

    bool await_ready() const { return outcome->value || outcome->exception; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        outcome->waiter = waiter.promise().Handle();
    }

    T await_resume() const {
        if (outcome->exception)
            std::rethrow_exception(std::exchange(outcome->exception, nullptr));
        if constexpr (!std::is_void_v<T>)
            return std::move(outcome->value).value();
    }

private:
    explicit Task(std::shared_ptr<Detail::Outcome<T>> outcome) : outcome(std::move(outcome)) {}

    std::shared_ptr<Detail::Outcome<T>> outcome;
};

}  // namespace Engine
