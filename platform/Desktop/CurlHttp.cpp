/*
 * Runs HTTP requests on one curl multi handle without blocking the caller. Send queues a Transfer,
 * which either starts or fails at once; Poll drives the handle, turns curl's completion messages
 * into responses and then hands them out. No callback runs inside Send, so even a refused request
 * is answered by a later Poll, and without calls to Poll nothing moves.
 */
#include "platform/Desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cmath>

#include "platform/Desktop/Owned.h"

namespace Platform {
namespace {

constexpr long MaxRedirects = 8;

// Compares the parsed host, so "localhost" in a path or user name doesn't count. Text that can't
// be parsed gives false.
bool IsOnThisMachine(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const Owned<char, curl_free> owned(text);
    const std::string_view host = text;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// Looks for a running, non-loopback interface with an IP address. It sends nothing, so true
// doesn't prove that a server can be reached.
bool HasOutsideInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> owned(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (connected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

/// A line break in a header would start another header, or another request.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

// Curl calls this for each piece of a body. Returning any other number than the bytes given would
// abort the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

}  // namespace

struct CurlHttp::Session {
    Owned<CURLM, curl_multi_cleanup> Multi{curl_multi_init()};
};

// Curl keeps pointers to this object and to its body, so it must stay at one address while it
// runs; the list therefore holds it by unique_ptr.
struct CurlHttp::Transfer {
    std::function<void(HttpResponse)> Done;
    HttpResponse Response;
    bool Finished = false;
    // Declared before Easy, so destroyed after it: curl uses the list without copying it.
    Owned<curl_slist, curl_slist_free_all> Headers;
    Owned<CURL, curl_easy_cleanup> Easy;  // cleaning it up also takes it out of the session

    void Start(CURLM* multi, const HttpRequest& request, Reach reach) {
        for (const auto& [name, value] : request.Headers) {
            Headers.reset(curl_slist_append(Headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Easy.reset(curl_easy_init());
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_HTTPHEADER, Headers.get());
        // 2.5 seconds become 2500; zero would mean no limit. The option takes a long, which lround
        // returns.
        Set(CURLOPT_TIMEOUT_MS, std::lround(request.TimeoutSeconds * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or a timeout would hold the frame until a slow name look-up ends
        Set(CURLOPT_WRITEFUNCTION, Append);
        Set(CURLOPT_WRITEDATA, &Response.Body);
        if (reach == Reach::Anywhere) {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MaxRedirects);
        } else {
            // An empty string also overrides proxies set in the environment, which could carry the
            // request off this machine. Redirects stay off here because only the first URL was
            // checked.
            Set(CURLOPT_PROXY, "");
        }
        if (request.Method == HttpRequest::Verb::Head) Set(CURLOPT_NOBODY, 1L);
        if (request.Method == HttpRequest::Verb::Post) {
            // Set before the copy, which takes this many bytes; otherwise it would end at the
            // first zero byte.
            Set(CURLOPT_POSTFIELDSIZE, long(request.Body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.Body.data());
        }
        if (const CURLMcode code = curl_multi_add_handle(multi, Easy.get())) Fail(curl_multi_strerror(code));
    }

    void Finish(CURLcode code) {
        if (code != CURLE_OK) return Fail(curl_easy_strerror(code));
        curl_easy_getinfo(Easy.get(), CURLINFO_RESPONSE_CODE, &Response.Status);
        // A 404 gives ProtocolError and "HTTP 404" but keeps its body; a redirect that wasn't
        // followed counts as success.
        const bool refused = Response.Status >= 400;
        Response.Result = refused ? HttpResponse::Outcome::ProtocolError : HttpResponse::Outcome::Success;
        if (refused) Response.Error = "HTTP " + std::to_string(Response.Status);
        Finished = true;
    }

    void Fail(std::string error) {
        // Replaces the whole response, so a partly received body is dropped.
        Response = {.Error = std::move(error)};
        Finished = true;
    }

    void Set(CURLoption option, auto value) { curl_easy_setopt(Easy.get(), option, value); }
};

CurlHttp::CurlHttp(std::function<Reach()> reach) : m_reach(std::move(reach)) {}

// Members are destroyed in reverse order, so the transfers leave the session before its handle is
// cleaned up.
CurlHttp::~CurlHttp() = default;

bool CurlHttp::NetworkReachable() const {
    const Reach reach = m_reach();
    return reach == Reach::ThisMachine || (reach == Reach::Anywhere && HasOutsideInterface());
}

void CurlHttp::Send(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    Transfer& transfer = *m_transfers.emplace_back(std::make_unique<Transfer>());
    transfer.Done = std::move(done);

    // Asked anew for each request, so the answer may change while the game runs.
    const Reach reach = m_reach();
    if (reach == Reach::Nowhere || (reach == Reach::ThisMachine && !IsOnThisMachine(request.Url))) {
        return transfer.Fail("The network is unreachable");
    }
    if (std::ranges::any_of(request.Headers, HasLineBreak)) return transfer.Fail("A header holds a line break");

    if (!m_session) {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_session = std::make_unique<Session>();
    }
    transfer.Start(m_session->Multi.get(), request, reach);
}

void CurlHttp::Poll() {
    if (m_transfers.empty()) return;
    // Requests refused before any session existed still get their answers below.
    if (m_session) {
        int count = 0;
        curl_multi_perform(m_session->Multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(m_session->Multi.get(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
    }

    // Taken out first, because an answer may send the next request.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : m_transfers) {
        if (transfer->Finished) finished.push_back(std::move(transfer));
    }
    // The moves above left null pointers behind; unfinished transfers keep their order.
    std::erase(m_transfers, nullptr);
    for (const auto& transfer : finished) {
        if (transfer->Done) transfer->Done(std::move(transfer->Response));
    }
}

}  // namespace Platform
