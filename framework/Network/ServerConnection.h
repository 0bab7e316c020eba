#pragma once

#include "framework/Prelude.h"
#include "framework/Utils/DateTime.h"
#include "platform/Http.h"

namespace NoxPlugin {

enum class EServerType { OFFLINE, LOCAL, DEVELOPMENT, RELEASE };

/// What a request found out.
struct ResponseData {
    bool IsNetworkError = false;
    std::string Data;
    std::int64_t StatusCode = 0;

    bool DataReceived() const { return !IsNetworkError && !Data.empty(); }
    std::string ToString() const;
};

/// The response's text; none when the server could not be reached.
using RequestResultCallback = std::function<void(const std::optional<std::string>& data)>;

/// A client of the backend's JSON API. Its addresses and its token come from content/settings.json.
///
/// A request is a routine for the caller to start or await. It reports to the callback if there is one, and otherwise
/// to the response record, which gets the HTTP status either way. An HTTP error is only a warning line, and a request
/// that needs a token while there is none ends without a word.
class ServerConnection : public Component {
public:
    EServerType ServerType = EServerType::OFFLINE;
    std::string LOCAL_SERVER_URL = Assets::Setting("BACKEND_LOCAL_URL");
    std::string DEVELOPMENT_SERVER_URL = Assets::Setting("BACKEND_DEVELOPMENT_URL");
    std::string RELEASE_SERVER_URL = Assets::Setting("BACKEND_RELEASE_URL");
    std::string PingUrl = Assets::Setting("CONNECTIVITY_CHECK_URL");
    std::string ConfiguredToken = Assets::Setting("BACKEND_TOKEN");
    int REQUEST_TIMEOUT = 3;  // seconds

    std::string Token;      // the one in use; never to be logged
    DateTime TokenEndTime;  // in local time

    /// Empty when offline.
    std::string SERVER_URL() const;

    Routine GetRequest(std::string uri, bool sendToken, std::string apiVersion,
                       std::shared_ptr<ResponseData> responseData, RequestResultCallback callback = {});
    Routine PostRequest(std::string json, std::string uri, bool sendToken, std::string apiVersion,
                        std::shared_ptr<ResponseData> responseData, RequestResultCallback callback = {});
    /// Tells whether a public address answers.
    Routine Ping(std::function<void(bool)> callback) const;

    /// A frame later, puts the configured token in the place of the one in use, expired or not.
    Routine RetrieveToken();
    /// Keeps a JSON web token, and its expiry. Any other text counts as no token, and is an error line unless empty.
    void SaveToken(std::string token);

private:
    struct Call {
        Platform::HttpRequest Request;
        std::string Uri;
        bool SendToken = false;
        std::string ApiVersion;
        std::shared_ptr<ResponseData> Response;
        RequestResultCallback Callback;

        void Report(const Platform::HttpResponse& answer) const;
    };

    // The caller runs the routines, and may outlive the connection.
    static Routine Perform(Ref<ServerConnection> connection, Call call);
    static Routine RefreshToken(Ref<ServerConnection> connection);
};

}  // namespace NoxPlugin
