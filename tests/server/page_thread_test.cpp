#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "rig/sockets.h"
#include "server/net/listener.h"

namespace server {
namespace {

constexpr std::size_t kShare = 16;

struct Silent final : Endpoint {
    EndpointLimits limits() const override { return {}; }
    void OnOpen(Peer&) override {}
    void OnClose(Peer&) override {}
    void OnMessage(Peer&, std::string_view) override {}
};

/// Answers pages on a thread of its own, as the file reader and the password hashers do, and keeps the last few
/// answers' callbacks a moment after it has called them, until it is told to let go.
class PageThread {
public:
    ~PageThread() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }

    void LetGo() {
        {
            const std::lock_guard lock(mutex_);
            lettingGo_ = true;
        }
        changed_.notify_one();
    }

    void Serve(HttpRequest, HttpResponder respond) {
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(respond));
        }
        changed_.notify_one();
    }

private:
    void Work() {
        constexpr std::size_t kKept = 3;
        std::deque<HttpResponder> answered;
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return stopping_ || !waiting_.empty() || (lettingGo_ && !answered.empty()); });
            if (lettingGo_) {
                lock.unlock();
                answered.clear();
                lock.lock();
            }
            if (waiting_.empty()) {
                if (stopping_) return;
                continue;
            }
            HttpResponder respond = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            respond(HttpResponse::Text(200, "page"));
            answered.push_back(std::move(respond));
            if (answered.size() > kKept) answered.pop_front();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<HttpResponder> waiting_;
    bool lettingGo_ = false;
    bool stopping_ = false;
    std::thread thread_{[this] { Work(); }};
};

// A connection that the network thread is done with may still be held by the thread that answered its page. Its end
// changes the door's counts, which only the network thread may do.
TEST(PageThreadTest, AConnectionThatAnotherThreadAnsweredEndsOnTheNetworkThread) {
    constexpr int kClients = 8;
    constexpr int kRequestsEach = 64;
    Silent silent;
    Listener listener({.connectionsPerAddress = kShare,
                       .newConnectionsPerAddress = {.perSecond = 1e6, .burst = 1e6},
                       .requestsPerAddress = {.perSecond = 1e6, .burst = 1e6}},
                      [](std::string_view) {});
    listener.Mount("/silent", silent);
    PageThread pages;
    listener.Start(std::bind_front(&PageThread::Serve, &pages));
    const std::string url = "ws://127.0.0.1:" + std::to_string(listener.port());

    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&] {
                // Half of them hang up as soon as they have asked, the others once they have the answer.
                for (int request = 0; request < kRequestsEach; ++request) {
                    rig::RawConnection client(url);
                    client.Write("GET /page HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
                    if (request % 2 == 0) client.Read("page");
                }
            });
        }
    }
    pages.LetGo();

    // Every place is free again once the last callback has gone.
    const auto shareIsFree = [&] {
        std::vector<std::unique_ptr<rig::RawConnection>> share;
        while (share.size() < kShare) {
            share.push_back(std::make_unique<rig::RawConnection>(url));
            if (!share.back()->Upgrade("/silent")) return false;
        }
        return true;
    };
    EXPECT_TRUE(rig::Eventually(shareIsFree));
}

}  // namespace
}  // namespace server
