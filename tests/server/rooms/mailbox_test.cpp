#include "server/rooms/mailbox.h"

#include <deque>
#include <memory>

#include <gtest/gtest.h>

namespace server::rooms {
namespace {

using namespace std::chrono_literals;

class CountingPeer final : public Peer {
public:
    void Send(SharedMessage) override { ++packets; }
    void Close(std::string_view) override {}
    const std::string& address() const override { return address_; }
    bool confidential() const override { return true; }

    int packets = 0;

private:
    std::string address_ = "192.0.2.1";
};

/// Many clients of one server, on a clock that moves only when told.
class Clients {
public:
    explicit Clients(int count) {
        time_.now = [this] { return now_; };
        time_.after = [this](Clock::duration delay, std::function<void()> task) {
            timers_.push_back({now_ + delay, std::move(task)});
        };
        for (int client = 0; client < count; ++client) {
            peers.push_back(std::make_unique<CountingPeer>());
            mailboxes_.push_back(std::make_unique<Mailbox>(*peers.back(), postman));
        }
    }

    void Notify(int client) { mailboxes_.at(client)->Post(protocol::rooms::Pong{}); }

    /// Moves the clock on and runs the timers that fall due meanwhile.
    void Pass(Clock::duration time) {
        const Clock::time_point end = now_ + time;
        while (!timers_.empty() && timers_.front().due <= end) {
            auto [due, task] = std::move(timers_.front());
            timers_.pop_front();
            now_ = due;
            task();
        }
        now_ = end;
    }

private:
    struct Timer {
        Clock::time_point due;
        std::function<void()> task;
    };

    Clock::time_point now_{};
    std::deque<Timer> timers_;
    Timekeeper time_;

public:
    Postman postman{time_};
    std::vector<std::unique_ptr<CountingPeer>> peers;

private:
    std::vector<std::unique_ptr<Mailbox>> mailboxes_;
};

// A crowd of clients that only keep their connections, as one address may bring, holds up nobody's notices.
TEST(Postman, SendsAtOnceWhenFewNoticesComeHoweverManyClientsThereAre) {
    Clients clients(1000);
    clients.Pass(1s);
    clients.Notify(7);
    clients.postman.Deliver();
    EXPECT_EQ(clients.peers[7]->packets, 1);
}

// Racing clients get many notices a second, and each then gets them a few at a time, within a few milliseconds.
TEST(Postman, GathersNoticesWhenManyComeAndSendsThemSoon) {
    Clients clients(1000);
    for (int millisecond = 0; millisecond < 200; ++millisecond) {
        for (int client = 0; client < 1000; client += 10) clients.Notify(client + millisecond % 10);
        clients.postman.Deliver();
        clients.Pass(1ms);
    }
    const int before = clients.peers[3]->packets;
    clients.Notify(3);
    clients.Notify(3);
    clients.postman.Deliver();
    EXPECT_EQ(clients.peers[3]->packets, before) << "sent without waiting for more";
    clients.Pass(20ms);
    EXPECT_EQ(clients.peers[3]->packets, before + 1);
    EXPECT_LT(before, 200 / 10) << "each of the notices went alone";
}

}  // namespace
}  // namespace server::rooms
