#pragma once

#include <exception>
#include <functional>
#include <string>

#include "Engine/Object.h"

namespace Engine {

/// Something went wrong, and there is no caller to tell.
struct Failure {
    enum class Origin { Service, EngineCall, Task };

    std::string reason;
    Origin origin = Origin::Service;
    /// The object whose call or task failed, where there is one.
    Ref<Object> source = nullptr;
};

/// Goes to the observer, so that it is seen even while the log is off; without an observer, to the log.
void ReportFailure(const Failure& failure);
void SetFailureObserver(std::function<void(const Failure&)> observer);

std::string Describe(const std::exception_ptr& exception);

/// Runs one of the engine's calls into `source`, which may be null. One failure must not cost the others their turn.
template <class Call>
void ReportIfThrows(Object* source, const Call& call) {
    try {
        call();
    } catch (...) {
        ReportFailure({Describe(std::current_exception()), Failure::Origin::EngineCall, source});
    }
}

}  // namespace Engine
