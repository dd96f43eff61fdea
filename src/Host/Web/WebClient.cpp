#include "Host/Web/WebClient.h"

#include "Host/Web/FileTransfer.h"
#include "Host/Web/HttpTransfer.h"

using namespace std::chrono;

namespace Host {

WebClient::WebClient(Clock::duration stallTimeout) : session(std::make_unique<HttpSession>(stallTimeout)) {}

WebClient::~WebClient() = default;

bool WebClient::IsBaseUrl(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (!(url.starts_with("http://") || url.starts_with("https://")) || url.find_first_of("?#") != url.npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return false;
    }
    // A password alone counts as an empty user name.
    char* user = nullptr;
    const bool anonymous = curl_url_get(parsed.get(), CURLUPART_USER, &user, 0) == CURLUE_NO_USER;
    curl_free(user);
    return anonymous;
}

Engine::Task<> WebClient::Get(std::string location, Sink sink, std::size_t leastRate) {
    if (location.starts_with('/'))
        transfers.push_back(std::make_unique<FileTransfer>(location, std::move(sink)));
    else
        transfers.push_back(std::make_unique<HttpTransfer>(*session, location, std::move(sink), leastRate));
    const auto request = transfers.back()->operation;
    co_await request;
    if (request.Result())
        std::rethrow_exception(request.Result());
}

void WebClient::WorkUntil(Clock::time_point deadline) {
    // At least one round, so that requests move even when frames leave no time over.
    do {
        session->Perform();
        bool busy = false;
        std::list<std::unique_ptr<Transfer>> ended;
        for (auto next = transfers.begin(); next != transfers.end();) {
            const auto transfer = next++;
            const Transfer::State state = (*transfer)->Step();
            busy |= state != Transfer::State::Waiting;
            if (state == Transfer::State::Ended)
                ended.splice(ended.end(), transfers, transfer);
        }
        // Only now, since whoever awaited one of them may well start the next.
        for (auto& transfer : ended)
            Transfer::Report(std::move(transfer));
        if (!busy)
            session->WaitForData(ceil<milliseconds>(deadline - Clock::now()));
    } while (Clock::now() < deadline);
}

}  // namespace Host
