/*
 * Runs the client against a scripted network that decodes and stores each request and hands back
 * whatever events the test queues. Time moves only through the values given to Pump, which also
 * delivers the answers, so timeouts need no waiting. The results list keeps the order in which
 * callbacks ran, with an error's text or the returned row's id for each Get.
 */
#include "services/backend/backend_client.h"

#include <gmock/gmock.h>

namespace services {
namespace {

using namespace protocol::backend;
using namespace std::chrono_literals;
using engine::SocketEvent;
using testing::ElementsAre;
using testing::HasSubstr;

/// A network on which the test plays the server.
struct ScriptedNetwork final : engine::Network {
    struct Line final : engine::Socket {
        explicit Line(ScriptedNetwork& network) : network(network) {}
        // Events still queued die with their connection, so that they cannot be taken for news on
        // the next one.
        ~Line() override { network.events.clear(); }
        void Send(std::string_view message) override { network.requests.push_back(DecodeRequest(message).value()); }

        std::optional<SocketEvent> Poll() override {
            if (network.events.empty()) return std::nullopt;
            const SocketEvent event = network.events.front();
            network.events.pop_front();
            return event;
        }

        ScriptedNetwork& network;
    };

    std::unique_ptr<engine::Socket> Connect(const std::string&) override {
        ++connections;
        return std::make_unique<Line>(*this);
    }

    bool reachable() const override { return online; }

    void Reply(std::size_t index) {
        // Echoes the requested row's id as its objectId, so a result tells which call was
        // answered. The index counts requests sent so far, and one not yet sent throws.
        const Request& request = requests.at(index);
        events.push_back(
            {SocketEvent::Kind::Message, Encode(Response{request.id, {}, {{{"objectId", request.rowId}}}})});
    }

    std::vector<Request> requests;
    std::deque<SocketEvent> events;
    int connections = 0;
    bool online = true;
};

class BackendClientTest : public testing::Test {
protected:
    void Get(const std::string& id) {
        client.Get<TableRow>("table", id, [this](const Answer<TableRow>& answer) {
            results.push_back(answer.error ? *answer.error : answer.value.objectId.value());
        });
    }

    ScriptedNetwork network;
    BackendClient client{network, "ws://192.0.2.1", "secret"};
    std::vector<std::string> results;
};

TEST_F(BackendClientTest, CallsRefusedOnTheSpotSendNothingAndStillAnswerLaterAndInOrder) {
    Get("first");
    // The id alone fills the whole allowance, so the request around it is too long.
    Get(std::string(kMaxRequestBytes, 'x'));
    // The address is ws and not wss, which is why the login is refused.
    client.Login<UserRow>("ann", "password", [&](const auto& answer) { results.push_back(answer.error.value()); });
    network.online = false;
    Get("offline");
    client.Pump(0s);
    EXPECT_THAT(results, ElementsAre());
    // Only the first call went out. The three refusals wait behind it, although their outcome is
    // already known.
    ASSERT_EQ(network.requests.size(), 1u);

    network.Reply(0);
    client.Pump(1s);
    EXPECT_THAT(results, ElementsAre("first", HasSubstr("too long"), kAccountsNeedTls, "no network"));
}

TEST_F(BackendClientTest, EveryBreakdownFailsTheWaitingCallsOnceAndTheNextCallConnectsAgain) {
    // No event stands for a server that stays silent until the timeout.
    const std::pair<std::optional<SocketEvent>, const char*> breakdowns[] = {
        {std::nullopt, "in time"},
        {SocketEvent{SocketEvent::Kind::Closed, "refused"}, "refused"},
        {SocketEvent{SocketEvent::Kind::Message, "nonsense"}, "malformed"},
        {SocketEvent{SocketEvent::Kind::Message, Encode(Response{.id = 999})}, "malformed"},
    };
    BackendClient::Seconds now = 1h;
    for (const auto& [event, why] : breakdowns) {
        results.clear();
        Get("a");
        Get("b");
        client.Pump(now += 1h);
        EXPECT_THAT(results, ElementsAre());
        if (event) network.events.push_back(*event);
        client.Pump(now += BackendClient::kTimeout + 1s);
        // Another hour passes so that a second failure of the same calls would show up in the
        // results.
        client.Pump(now += 1h);
        EXPECT_THAT(results, ElementsAre(HasSubstr(why), HasSubstr(why)));
    }
    // Four breakdowns with two calls each make 4 connections and 8 requests, so no failed call is
    // sent again.
    EXPECT_EQ(network.connections, 4);
    EXPECT_EQ(network.requests.size(), 8u);
}

TEST_F(BackendClientTest, HoldsBackWhatTheServerWouldNotQueue) {
    // The loop makes one call more than may be unanswered; it goes out once a reply frees a place.
    for (std::size_t i = 0; i <= kMaxUnanswered; ++i) Get("row");
    EXPECT_EQ(network.requests.size(), kMaxUnanswered);
    network.Reply(0);
    client.Pump(0s);
    EXPECT_EQ(network.requests.size(), kMaxUnanswered + 1);
}

TEST_F(BackendClientTest, ACallbackThatThrowsOrCallsAgainHarmsNoOther) {
    network.online = false;
    // Being offline makes each call fail at the next Pump. The first Pump must still answer
    // "second" after the throw, and the call made inside the callback waits for the second Pump.
    client.ResetPassword("", [&](const auto&) {
        Get("from the callback");
        throw std::runtime_error("thrown on purpose");
    });
    Get("second");
    client.Pump(0s);
    EXPECT_EQ(results.size(), 1u);
    client.Pump(0s);
    EXPECT_EQ(results.size(), 2u);
}

}  // namespace
}  // namespace services
