/*
 * Sends GET and POST requests to the chosen backend and hands the results to a callback or a
 * response record. Both kinds pack their arguments into a `Call`, which `Perform` completes with
 * address, token and headers, sends, and passes to `Report`. The routines own their data and reach
 * the connection through a `Ref`, since it may be gone after a wait. A request that asks for the
 * token first has the configured one put in place.
 */
#include "framework/Network/ServerConnection.h"

#include "framework/Utils/Base64.h"
#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/TextFormat.h"

namespace NoxPlugin {
namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;
using Outcome = HttpResponse::Outcome;
using Verb = HttpRequest::Verb;

// Holds just the claim that is needed here, the expiry.
struct TokenPayload {
    std::int64_t exp = 0;  // seconds since 1970

    void Members(JsonRecord& json) { json("exp", exp); }
};

/// None unless the token is a header, a payload and a signature, so nothing else can get into a request's headers.
std::optional<TokenPayload> ReadPayload(std::string_view token) {
    const std::vector<std::string> pieces = Split(token, '.');
    // A token looks like `header.payload.signature`; text such as `abc` gives one piece and is
    // turned down.
    if (pieces.size() != 3 || pieces[0].empty()) return std::nullopt;
    if (!Base64::DecodeUrl(pieces[0]) || !Base64::DecodeUrl(pieces[2])) return std::nullopt;
    // Receives the parser's message and is then dropped, so that no part of the token reaches the
    // log.
    std::string unlogged;
    return FromJson<TokenPayload>(Base64::DecodeUrl(pieces[1]).value_or(""), unlogged);
}

Load<HttpResponse> Send(const HttpRequest& request) {
    Load<HttpResponse> answer;
    // The lambda's copy of `answer` shares its state with the one returned, which is how
    // completing it wakes the awaiting routine.
    GetDevice().GetHttp().Send(request, [answer](HttpResponse response) { answer.Complete(std::move(response)); });
    return answer;
}

// Takes the address by value, so the ping does not depend on the connection while it waits.
Routine PingAddress(std::string url, std::function<void(bool)> callback) {
    // With nobody to tell, no request is sent.
    if (!callback) co_return;
    const HttpRequest request{.Method = Verb::Head, .Url = url};
    const HttpResponse answer = co_await Send(request);
    if (answer.Result != Outcome::Success) Log::Warning("Some problem with connection.");
    // An HTTP error counts as no answer too, since only `Success` gives true.
    callback(answer.Result == Outcome::Success);
}

}  // namespace

std::string ResponseData::ToString() const {
    return fmt::format("IsNetworkError: {}, Data: {}", IsNetworkError ? "True" : "False", Data);
}

std::string ServerConnection::SERVER_URL() const {
    switch (ServerType) {
        case EServerType::LOCAL: return LOCAL_SERVER_URL;
        case EServerType::DEVELOPMENT: return DEVELOPMENT_SERVER_URL;
        case EServerType::RELEASE: return RELEASE_SERVER_URL;
        case EServerType::OFFLINE: break;
    }
    return {};
}

Routine ServerConnection::GetRequest(std::string uri, bool sendToken, std::string apiVersion,
                                     std::shared_ptr<ResponseData> responseData, RequestResultCallback callback) {
    return Perform(this, {{.Method = Verb::Get},
                          std::move(uri),
                          sendToken,
                          std::move(apiVersion),
                          std::move(responseData),
                          std::move(callback)});
}

Routine ServerConnection::PostRequest(std::string json, std::string uri, bool sendToken, std::string apiVersion,
                                      std::shared_ptr<ResponseData> responseData, RequestResultCallback callback) {
    HttpRequest request{.Method = Verb::Post, .Body = std::move(json)};
    // An empty body gets no content type.
    if (!request.Body.empty()) request.Headers.emplace_back("Content-Type", "application/json");
    return Perform(this, {std::move(request), std::move(uri), sendToken, std::move(apiVersion), std::move(responseData),
                          std::move(callback)});
}

Routine ServerConnection::Perform(Ref<ServerConnection> connection, Call call) {
    // Waits at least a frame, so a request with a token is not sent in the frame it was started.
    if (call.SendToken) co_await RefreshToken(connection);
    // This test must follow the wait, during which the connection may have been destroyed. When
    // the token is missing, neither the callback nor the record hears of it.
    if (!connection || (call.SendToken && connection->Token.empty())) co_return;

    HttpRequest& request = call.Request;
    // The address and timeout are read only now, so a change of `ServerType` during the wait still
    // counts.
    request.Url = connection->SERVER_URL() + call.Uri;
    request.TimeoutSeconds = connection->REQUEST_TIMEOUT;
    if (call.SendToken) request.Headers.emplace_back("Authorization", "Bearer " + connection->Token);
    request.Headers.emplace_back("api-version", call.ApiVersion);

    const HttpResponse answer = co_await Send(request);
    // From the sending onwards only `call` is used, so the answer is delivered even if the
    // connection has gone.
    call.Report(answer);
}

void ServerConnection::Call::Report(const HttpResponse& answer) const {
    // The status is recorded whatever the outcome and even when there is a callback. The rest goes
    // to one receiver: with a callback, `Data` and `IsNetworkError` stay untouched.
    if (Response) Response->StatusCode = answer.Status;
    switch (answer.Result) {
        case Outcome::ConnectionError:
            Log::Warning("Can't connect to the server: Error: {} uri = {}", answer.Error, Uri);
            // An empty optional tells the callback that the server was not reached, which differs
            // from an empty body.
            if (Callback) return Callback(std::nullopt);
            if (Response) Response->IsNetworkError = true;
            return;
        case Outcome::Success:
            if (Callback) return Callback(answer.Body);
            if (Response) Response->Data = answer.Body;
            return;
        case Outcome::ProtocolError:
            // The callback is not called here, so a caller that gave one can't count on hearing
            // back. For a 404, the status code in the record is the only sign besides the log.
            return Log::Warning("{} request error. Error: {}", Request.Method == Verb::Post ? "Post" : "Get",
                                answer.Error);
    }
}

Routine ServerConnection::Ping(std::function<void(bool)> callback) const {
    return PingAddress(PingUrl, std::move(callback));
}

Routine ServerConnection::RetrieveToken() {
    return RefreshToken(this);
}

Routine ServerConnection::RefreshToken(Ref<ServerConnection> connection) {
    // The connection is tested after this wait, not before, as it may disappear in between.
    co_await NextFrame();
    // Overwrites a token set directly through `SaveToken`, so such a token does not last beyond
    // the next request that sends one.
    if (connection) connection->SaveToken(connection->ConfiguredToken);
}

void ServerConnection::SaveToken(std::string token) {
    // Has to be read before `token` is moved from below.
    const std::optional<TokenPayload> payload = ReadPayload(token);
    if (!payload && !token.empty()) LogError("The backend's token is not a well-formed JSON web token.");
    // Token and expiry change together: text that is turned down clears both, and the previous
    // token is not kept.
    Token = payload ? std::move(token) : "";
    TokenEndTime = payload ? DateTime::FromWall(double(payload->exp)).ToLocal() : DateTime();
}

}  // namespace NoxPlugin
