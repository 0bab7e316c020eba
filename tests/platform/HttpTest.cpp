/*
 * Runs a real client against a server on this machine, both driven from the test's own thread.
 * Fetch sends a request and then serves and polls in turn until the callback has stored the
 * answer. The tests cover what is carried both ways, how a refusal differs from no answer, what
 * must not be sent, and requests begun inside a callback.
 */
#include <gtest/gtest.h>

#include "platform/Desktop/CurlHttp.h"
#include "tests/support/LoopbackServer.h"

using namespace Platform;
using Outcome = HttpResponse::Outcome;
using Verb = HttpRequest::Verb;

namespace {

class HttpTest : public ::testing::Test {
protected:
    LoopbackServer Server;
    CurlHttp::Reach Reach = CurlHttp::Reach::ThisMachine;
    // The client asks for the reach through this function, so a test can change Reach midway.
    // Client is declared last and so destroyed first, while Reach and Server still exist.
    CurlHttp Client{[this] { return Reach; }};

    bool PollUntil(const std::function<bool()>& done) {
        return Server.ServeUntil([this] { Client.Poll(); }, done);
    }

    HttpResponse Fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        Client.Send(request, [&](HttpResponse response) { answer = std::move(response); });
        // Send must return before its callback runs; answers come out of Poll.
        EXPECT_FALSE(answer) << "answered inside the call";
        EXPECT_TRUE(PollUntil([&] { return answer.has_value(); }));
        return answer.value();
    }
};

TEST_F(HttpTest, CarriesVerbsHeadersAndBodiesBothWays) {
    std::string body(100'000, 'c');
    // A zero byte in the body shows that its length is counted, not found by a terminator.
    body[1] = 0;
    Server.Respond = [](const auto& request) { return LoopbackServer::Response{201, "got " + request.Body}; };

    const HttpResponse posted = Fetch({Verb::Post, Server.Url("/cars?v=1"), {{"X-Token", "t 1"}}, body});
    EXPECT_EQ(posted.Result, Outcome::Success);
    EXPECT_EQ(posted.Status, 201);
    EXPECT_TRUE(posted.Body == "got " + body);
    EXPECT_EQ(Server.Requests.at(0).Path, "/cars?v=1");
    EXPECT_EQ(Server.Requests.at(0).Headers["x-token"], "t 1");

    EXPECT_EQ(Fetch({Verb::Head, Server.Url()}).Result, Outcome::Success);
    EXPECT_EQ(Server.Requests.at(1).Method, "HEAD");
}

TEST_F(HttpTest, TellsARefusalFromNoAnswer) {
    Server.Respond = [](const auto&) { return LoopbackServer::Response{400, "why"}; };
    const HttpResponse refused = Fetch({.Url = Server.Url()});
    EXPECT_EQ(refused.Result, Outcome::ProtocolError);
    EXPECT_EQ(refused.Body, "why");

    Server.Respond = [](const auto&) { return std::nullopt; };
    // The temporary server is gone at the end of this statement, which leaves a port where nobody
    // listens.
    const std::string closedPort = LoopbackServer().Url();
    for (const HttpRequest& request : {HttpRequest{.Url = closedPort}, {.Url = Server.Url(), .TimeoutSeconds = 0.02}}) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.Result, Outcome::ConnectionError);
        EXPECT_NE(response.Error, "");
    }
}

TEST_F(HttpTest, SendsNothingThatItShouldNot) {
    // What stands before the @ is user information; the host is what follows it, and that is not
    // this machine.
    EXPECT_EQ(Fetch({.Url = "http://127.0.0.1@192.0.2.1/"}).Error, "The network is unreachable");
    EXPECT_EQ(Fetch({.Url = Server.Url(), .Headers = {{"A", "1\r\nB: 2"}}}).Result, Outcome::ConnectionError);
    Reach = CurlHttp::Reach::Anywhere;
    EXPECT_EQ(Fetch({.Url = "file:///proc/self/status"}).Result, Outcome::ConnectionError);
    Reach = CurlHttp::Reach::Nowhere;
    EXPECT_FALSE(Client.NetworkReachable());
    EXPECT_EQ(Fetch({.Url = Server.Url()}).Result, Outcome::ConnectionError);
    // Covers every attempt above: each failed before anything reached the server.
    EXPECT_TRUE(Server.Requests.empty());
}

TEST_F(HttpTest, AnAnswerMaySendARequestThatIsStillRunningAtTheEnd) {
    Server.Respond = [](const auto& request) {
        return request.Path == "/first" ? std::optional(LoopbackServer::Response{}) : std::nullopt;
    };
    Client.Send({.Url = Server.Url("/first")}, [&](const HttpResponse&) {
        // Sent from inside Poll and never answered. The client is destroyed with it running, and
        // must not call back then either.
        Client.Send({.Url = Server.Url("/second")}, [](const HttpResponse&) { ADD_FAILURE() << "answered"; });
    });
    EXPECT_TRUE(PollUntil([&] { return Server.Requests.size() == 2; }));
}

}  // namespace
