#pragma once

#include <curl/curl.h>

#include <array>

#include "Host/System/Owned.h"
#include "Host/Web/Transfer.h"

namespace Host {

/// What HTTP transfers share: their connections, and the one call that moves all of them on.
class HttpSession {
public:
    explicit HttpSession(WebClient::Clock::duration stallTimeout);

    void Perform();
    void WaitForData(std::chrono::milliseconds longest);

private:
    friend class HttpTransfer;

    std::shared_ptr<CURLSH> Connections();

    WebClient::Clock::duration stallTimeout;
    /// The pool that new transfers draw on. One that is given up closes with the last transfer that holds it.
    std::shared_ptr<CURLSH> connections;
    Owned<CURLM, curl_multi_cleanup> multi;
};

class HttpTransfer final : public Transfer {
public:
    HttpTransfer(HttpSession& session, const std::string& url, WebClient::Sink sink, std::size_t leastRate);
    ~HttpTransfer() override;

    State Step() override;

private:
    friend class HttpSession;

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

    template <class Value>
    void Set(CURLoption option, Value value);
    void ChooseCertificates();
    void Stall(const std::string& symptom);
    void Finish(CURLcode result);

    HttpSession& session;
    const std::shared_ptr<CURLSH> connections = session.Connections();
    std::array<char, CURL_ERROR_SIZE> detail{};
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    WebClient::Clock::time_point lastByte = WebClient::Clock::now();
    bool finished = false;

    // Headway is `leastHeadway` bytes of the body. Any more is not saved up, so a good start excuses nothing later.
    const std::size_t leastHeadway;
    std::size_t bytesSinceHeadway = 0;
    WebClient::Clock::time_point lastHeadway = lastByte;
};

}  // namespace Host
