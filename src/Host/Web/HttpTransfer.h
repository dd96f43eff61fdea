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

    WebClient::Clock::duration stallTimeout;
    Owned<CURLM, curl_multi_cleanup> multi;
};

class HttpTransfer final : public Transfer {
public:
    HttpTransfer(HttpSession& session, const std::string& url, WebClient::Sink sink);
    ~HttpTransfer() override;

    State Step() override;

private:
    friend class HttpSession;

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

    template <class Value>
    void Set(CURLoption option, Value value);
    void ChooseCertificates();
    void Finish(CURLcode result);

    HttpSession& session;
    std::array<char, CURL_ERROR_SIZE> detail{};
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    WebClient::Clock::time_point lastByte = WebClient::Clock::now();
    bool finished = false;
};

}  // namespace Host
