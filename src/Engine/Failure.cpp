/*
 * Hands failures to one replaceable observer, or to the error log while none is set, and turns
 * exceptions into text.
 */
#include "Engine/Failure.h"

#include "Engine/Log.h"

namespace Engine {
namespace {

std::function<void(const Failure&)> currentObserver;

}  // namespace

void ReportFailure(const Failure& failure) {
    if (currentObserver)
        currentObserver(failure);
    else
        Log::Error(failure.reason);
}

void SetFailureObserver(std::function<void(const Failure&)> observer) {
    currentObserver = std::move(observer);
}

std::string Describe(const std::exception_ptr& exception) {
    try {
        // Rethrowing is how the exception's type is recovered, so the pointer must not be null.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace Engine
