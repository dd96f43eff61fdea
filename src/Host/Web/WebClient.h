#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Async/Task.h"

namespace Host {

class HttpSession;
class Transfer;

/// Streams web addresses and local files on the main thread, in the time that frames leave over.
class WebClient {
public:
    using Clock = std::chrono::steady_clock;
    /// Takes the next piece of the body. An exception ends the request, and reaches whoever awaits it.
    using Sink = std::function<void(std::string_view)>;

    /// Whether `url` is a well-formed HTTP or HTTPS address to which a path can be added, and names no user or
    /// password.
    static bool IsBaseUrl(const std::string& url);

    /// A request that gets no byte for `stallTimeout` fails.
    explicit WebClient(Clock::duration stallTimeout);
    ~WebClient();

    /// `location` is an HTTP or HTTPS address, or an absolute path, which is taken as it stands. A redirect can lead
    /// only to another web address. The task throws with the reason of a failure.
    ///
    /// A web request also fails once its body has averaged less than `leastRate` bytes a second for three stall
    /// timeouts.
    Engine::Task<> Get(std::string location, Sink sink, std::size_t leastRate = 0);

    /// Moves the requests on, and resumes their tasks, until `deadline`. It sleeps while there is nothing to do.
    void WorkUntil(Clock::time_point deadline);

private:
    std::unique_ptr<HttpSession> session;
    std::list<std::unique_ptr<Transfer>> transfers;
};

}  // namespace Host
