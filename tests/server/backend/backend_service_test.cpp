#include "server/backend/backend_service.h"

#include <mutex>

#include <gmock/gmock.h>

namespace server {
namespace {

namespace backend = protocol::backend;

/// A connection from whatever address the test names, which no socket could come from on loopback.
class FakePeer final : public Peer {
public:
    explicit FakePeer(std::string address) : address_(std::move(address)) {}

    void Send(SharedMessage message) override { answers.push_back(backend::DecodeResponse(*message).value()); }
    void Close(std::string_view reason) override { closed = reason; }
    const std::string& address() const override { return address_; }
    bool confidential() const override { return true; }

    std::vector<backend::Response> answers;
    std::string closed;

private:
    std::string address_;
};

/// The service alone, on the test's thread. What its workers carry out is never handed back, so that the workers
/// stay taken and every later request waits in its lane.
class BackendLanes : public testing::Test {
protected:
    ~BackendLanes() override {
        for (const auto& peer : peers) service.OnClose(*peer);
    }

    /// Connections from the address that each send one login, and how many of them the server turned away as busy.
    std::size_t TurnedAway(const std::string& address, int connections) {
        std::size_t busy = 0;
        for (int i = 0; i < connections; ++i) {
            FakePeer& peer = *peers.emplace_back(std::make_unique<FakePeer>(address));
            service.OnOpen(peer);
            const backend::Request login{.operation = backend::Operation::Login,
                                         .row = {{"username", "nobody"}, {"password", "wrong"}}};
            service.OnMessage(peer, backend::Encode(login));
            EXPECT_EQ(peer.closed, "");
            busy += !peer.answers.empty() && peer.answers.back().error == "the server is busy";
        }
        return busy;
    }

    std::mutex mutex;
    std::vector<std::function<void()>> unanswered;
    BackendService service{":memory:",
                           {},
                           [this](std::function<void()> task) {
                               const std::lock_guard lock(mutex);
                               unanswered.push_back(std::move(task));
                           },
                           [](std::string_view) {}};
    std::vector<std::unique_ptr<FakePeer>> peers;
};

// Of the 32 places that wait for the password hashing, a group holds a quarter and a block of groups half. Once only
// a quarter is left, a group that holds one gets no more.
TEST_F(BackendLanes, AHomeOfManyNetworksHoldsOnlyItsShareOfTheHashingAndANewcomerStillGetsIn) {
    const struct {
        const char* address;
        int connections;
        std::size_t turnedAway;
    } kArrivals[] = {
        {"198.51.100.1", 4, 0},        // The four workers take these at once.
        {"2001:db8:0:a01::1", 10, 2},  // A group holds 8 places,
        {"2001:db8:0:a02::1", 10, 2},  // and so does another of the same /56, which then holds its 16,
        {"2001:db8:0:a03::1", 1, 1},   // so that its third group gets none,
        {"2001:db8:0:b01::1", 1, 0},   // while another /56's group does.
        {"198.51.100.2", 10, 3},       // A group takes only what is left above the last 8 places,
        {"198.51.100.3", 2, 1},        // which are for the groups that hold none, one each:
        {"2001:db8:0:a01::1", 1, 1},   // not for those that hold some,
        {"203.0.113.1", 1, 0},         // but for a newcomer.
    };
    for (const auto& arrival : kArrivals) {
        EXPECT_EQ(TurnedAway(arrival.address, arrival.connections), arrival.turnedAway) << arrival.address;
    }
}

}  // namespace
}  // namespace server
