/*
 * Sends requests through a ServerConnection to a loopback server and checks both ends of the
 * exchange. A test sets how the server responds, runs the request as a routine to its end with
 * Finish, then compares what the server received with what came back. A request's result lands
 * either in the shared Response record or, through the Collect callback, in Answers, while
 * failures show in the engine's log.
 */
#include "framework/Network/ServerConnection.h"

#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace NoxPlugin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// {"alg":"none"} and {"exp":1800003600,"a":"???"}, whose Base64 has a "_" and needs padding.
constexpr char SampleToken[] = "eyJhbGciOiJub25lIn0.eyJleHAiOjE4MDAwMDM2MDAsImEiOiI_Pz8ifQ.c2ln";

class ServerConnectionTest : public EngineTest {
protected:
    LoopbackServer Server;
    ServerConnection& Backend = Object::Create("Backend").Add<ServerConnection>();
    std::shared_ptr<ResponseData> Response = std::make_shared<ResponseData>();
    std::vector<std::optional<std::string>> Answers;
    // An answer of nullopt means that the connection failed; an HTTP error adds nothing at all.
    RequestResultCallback Collect = [this](const auto& data) { Answers.push_back(data); };

    ServerConnectionTest() {
        Device->LoopbackNetwork = true;
        Backend.ServerType = EServerType::LOCAL;
        Backend.LOCAL_SERVER_URL = Server.Url("/api/");
        Backend.REQUEST_TIMEOUT = 60;
        Backend.ConfiguredToken = SampleToken;
    }

    /// The server works only between frames, so a request that blocked a frame would get no answer.
    void Finish(Routine request) { Finish(std::move(request), Server); }
    void Finish(Routine request, LoopbackServer& server) {
        // The handle turns false once the routine has ended, and that is what ends the serving
        // loop.
        const RoutineHandle running = Backend.Start(std::move(request));
        EXPECT_TRUE(server.ServeUntil([&] { Frame(); }, [&] { return !running; }));
    }
};

TEST_F(ServerConnectionTest, RequestsCarryTheirHeadersBodyAndToken) {
    Server.Respond = [](const auto& request) { return LoopbackServer::Response{201, "re:" + request.Method}; };
    Finish(Backend.GetRequest("cars?n=1", false, "1.0", Response));
    Finish(Backend.PostRequest(R"({"name":"Жук"})", "cars", true, "2.0", Response, Collect));

    ASSERT_EQ(Server.Requests.size(), 2u);
    LoopbackServer::Request &get = Server.Requests[0], &post = Server.Requests[1];
    EXPECT_EQ((Lines{get.Path, get.Headers["api-version"], get.Headers["authorization"]}),
              (Lines{"/api/cars?n=1", "1.0", ""}));
    EXPECT_EQ(
        (Lines{post.Body, post.Headers["content-type"], post.Headers["api-version"], post.Headers["authorization"]}),
        (Lines{R"({"name":"Жук"})", "application/json", "2.0", std::string("Bearer ") + SampleToken}));
    EXPECT_EQ(Response->Data, "re:GET") << "a callback takes the record's place";
    EXPECT_EQ(Response->StatusCode, 201);
    EXPECT_THAT(Answers, ElementsAre("re:POST"));
    EXPECT_EQ(Backend.TokenEndTime.ToWall(), 1'800'003'600);
}

TEST_F(ServerConnectionTest, AnHttpErrorIsOnlyLogged) {
    Server.Respond = [](const auto&) { return LoopbackServer::Response{401, "no"}; };
    // The record's 401 comes from the GET, since the POST has a callback; the body "no" reaches
    // neither.
    Finish(Backend.PostRequest("", "cars", true, "1", Response, Collect));
    Finish(Backend.GetRequest("cars", true, "1", Response));
    EXPECT_TRUE(Answers.empty());
    EXPECT_EQ(Response->ToString(), "IsNetworkError: False, Data: ");
    EXPECT_EQ(Response->StatusCode, 401);
    EXPECT_THAT(Logged.Warnings,
                ElementsAre(StartsWith("Post request error. Error: "), StartsWith("Get request error. Error: ")));
    EXPECT_THAT(Logged.Warnings, Each(Not(HasSubstr(SampleToken))));
}

TEST_F(ServerConnectionTest, ARefusalAndATimeoutAreConnectionErrors) {
    // Without a response the request hangs until the timeout of one second, so the server has seen
    // it but the callback gets nullopt.
    Server.Respond = [](const auto&) { return std::nullopt; };
    Backend.REQUEST_TIMEOUT = 1;
    Finish(Backend.GetRequest("slow", false, "1", nullptr, Collect));
    EXPECT_EQ(Server.Requests.size(), 1u);
    EXPECT_THAT(Answers, ElementsAre(std::nullopt));

    Backend.ServerType = EServerType::OFFLINE;  // the uri is then the whole address
    // The temporary server is gone by the end of this statement, so its address is one where
    // nothing listens any more.
    const std::string closedPort = LoopbackServer().Url();
    Finish(Backend.GetRequest(closedPort, false, "1", Response));
    EXPECT_TRUE(Response->IsNetworkError);
    EXPECT_THAT(Logged.Warnings,
                ElementsAre(::testing::EndsWith(" uri = slow"), StartsWith("Can't connect to the server: Error: ")));
}

TEST_F(ServerConnectionTest, AnUntrustedCertificateIsRefusedBeforeTheTokenIsSent) {
    // The connection has to fail on the self-signed certificate, before any header is written; the
    // empty request list proves that the token stayed here.
    LoopbackServer impostor(LoopbackServer::Security::SelfSignedTls);
    Backend.LOCAL_SERVER_URL = impostor.Url("/api/");
    Finish(Backend.GetRequest("cars", true, "1", Response), impostor);
    EXPECT_TRUE(Response->IsNetworkError);
    EXPECT_TRUE(impostor.Requests.empty());
    EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("certificate")));
}

TEST_F(ServerConnectionTest, WithoutAWellFormedTokenNothingIsSent) {
    // Only the empty token passes without an error, as it means that none is configured. The last
    // one is well formed up to a line break, which would start a header of its own.
    for (const std::string& token :
         Lines{"", "secret", "secret.!!.c2ln", "secret.WzFd.c2ln", std::string(SampleToken) + "\r\nX: secret"}) {
        // A good token is saved first, so that an empty Token afterwards shows it was dropped and
        // not used instead.
        Backend.SaveToken(SampleToken);
        Backend.ConfiguredToken = token;
        Finish(Backend.GetRequest("cars", true, "1", Response, Collect));
        EXPECT_EQ(Backend.Token, "");
        // Errors() also empties the log, or the count would grow with each token.
        const Lines errors = Errors();
        EXPECT_EQ(errors.size(), token.empty() ? 0u : 1u) << token;
        EXPECT_THAT(errors, Each(Not(HasSubstr("secret"))));
    }
    EXPECT_TRUE(Server.Requests.empty() && Answers.empty());
}

TEST_F(ServerConnectionTest, APingTellsWhetherTheAddressAnswers) {
    Backend.PingUrl = Server.Url();
    std::vector<bool> results;
    // A 503 does come from a running server, yet it counts as unreachable.
    for (const int status : {200, 503}) {
        Server.Respond = [=](const auto&) { return LoopbackServer::Response{status}; };
        Finish(Backend.Ping([&](bool reachable) { results.push_back(reachable); }));
    }
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_EQ(Server.Requests.at(0).Method, "HEAD");
}

}  // namespace
}  // namespace NoxPlugin
