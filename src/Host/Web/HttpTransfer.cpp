#include "Host/Web/HttpTransfer.h"

#include <cstdlib>

#include "Engine/Format.h"

using namespace std::chrono;
using Clock = Host::WebClient::Clock;

namespace Host {
namespace {

constexpr long kMostRedirects = 5;
// One round fills each transfer's buffer up to a hundred times. On a fast line, a larger one would hold up the frame.
constexpr long kReceiveBuffer = 16 << 10;
constexpr int kTimeoutsForHeadway = 3;

double Seconds(Clock::duration time) {
    return duration<double>(time).count();
}

}  // namespace

HttpSession::HttpSession(Clock::duration stallTimeout) : stallTimeout(stallTimeout) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        multi.reset(curl_multi_init());
    if (!multi)
        throw std::runtime_error("libcurl did not start");
    // One request at a time on each connection. With several on one, libcurl 7.88 now and then leaves some of them
    // waiting for ever on a healthy line.
    curl_multi_setopt(multi.get(), CURLMOPT_PIPELINING, static_cast<long>(CURLPIPE_NOTHING));
}

void HttpSession::Perform() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
}

void HttpSession::WaitForData(milliseconds longest) {
    if (longest > 0ms)
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

std::shared_ptr<CURLSH> HttpSession::Connections() {
    if (!connections) {
        Owned<CURLSH, curl_share_cleanup> pool(curl_share_init());
        if (curl_share_setopt(pool.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT) != CURLSHE_OK)
            throw std::bad_alloc();
        connections = std::move(pool);
    }
    return connections;
}

template <class Value>
void HttpTransfer::Set(CURLoption option, Value value) {
    if (const CURLcode result = curl_easy_setopt(easy.get(), option, value); result != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(result));
}

HttpTransfer::HttpTransfer(HttpSession& session, const std::string& url, WebClient::Sink sink, std::size_t leastRate)
    : Transfer(std::move(sink)),
      session(session),
      leastHeadway(static_cast<std::size_t>(static_cast<double>(leastRate) *
                                            Seconds(kTimeoutsForHeadway * session.stallTimeout))) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_SHARE, connections.get());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Giving a request up must not wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
    Set(CURLOPT_ERRORBUFFER, detail.data());
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_HEADERFUNCTION, OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, OnBody);
    Set(CURLOPT_WRITEDATA, this);
    ChooseCertificates();
    if (const CURLMcode result = curl_multi_add_handle(session.multi.get(), easy.get()); result != CURLM_OK)
        throw std::runtime_error(curl_multi_strerror(result));
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(session.multi.get(), easy.get());
}

// The system's folder of certificates is looked into as needed. Its one big file of the same certificates would be
// parsed whole for every connection, which takes several frames.
void HttpTransfer::ChooseCertificates() {
    const char* folder = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &folder);
    if (const char* file = std::getenv("SSL_CERT_FILE"); file || folder)
        Set(CURLOPT_CAINFO, file);
}

Transfer::State HttpTransfer::Step() {
    if (finished || error)
        return State::Ended;
    const auto now = Clock::now();
    const auto patience = kTimeoutsForHeadway * session.stallTimeout;
    if (now - lastByte > session.stallTimeout)
        Stall(Engine::format("no byte for {} s", Seconds(session.stallTimeout)));
    else if (leastHeadway > 0 && now - lastHeadway > patience)
        Stall(Engine::format("less than {} bytes in {} s", leastHeadway, Seconds(patience)));
    return error ? State::Ended : State::Waiting;
}

// Giving up an HTTP/2 request leaves its connection open for the next. And when the network has changed, those that lie
// idle are as dead as this one, so none of them is used again.
void HttpTransfer::Stall(const std::string& symptom) {
    error = std::make_exception_ptr(std::runtime_error("the server stalled: " + symptom));
    session.connections.reset();
}

std::size_t HttpTransfer::OnHeader(char*, std::size_t, std::size_t count, void* self) {
    static_cast<HttpTransfer*>(self)->lastByte = Clock::now();
    return count;
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    transfer.lastByte = Clock::now();
    transfer.bytesSinceHeadway += count;
    if (transfer.bytesSinceHeadway >= transfer.leastHeadway) {
        transfer.bytesSinceHeadway = 0;
        transfer.lastHeadway = transfer.lastByte;
    }
    try {
        transfer.sink({bytes, count});
        return count;
    } catch (...) {
        transfer.error = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
}

void HttpTransfer::Finish(CURLcode result) {
    finished = true;
    if (result != CURLE_OK && !error)
        error =
            std::make_exception_ptr(std::runtime_error(detail.front() ? detail.data() : curl_easy_strerror(result)));
}

}  // namespace Host
