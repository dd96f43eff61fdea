#pragma once

#include <exception>

#include "Engine/Async/Operation.h"
#include "Host/Web/WebClient.h"

namespace Host {

/// One of a `WebClient`'s running requests.
class Transfer {
public:
    enum class State { Waiting, Busy, Ended };

    explicit Transfer(WebClient::Sink sink) : sink(std::move(sink)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    virtual ~Transfer() = default;

    /// Does a small piece of work at most, and never waits.
    virtual State Step() = 0;

    /// Releases an ended transfer's connection or file, and then ends its operation.
    static void Report(std::unique_ptr<Transfer> transfer) {
        const auto ended = transfer->operation;
        const auto failure = transfer->error;
        transfer.reset();
        ended.Succeed(failure);
    }

    /// Its result is what the transfer failed with, or null.
    const Engine::Operation<std::exception_ptr> operation;

protected:
    const WebClient::Sink sink;
    std::exception_ptr error;
};

}  // namespace Host
