/*
 * Hands out sockets that relay a real connection through a queue of their own, so that a switch
 * can cut them and a caller can wait for answers. Each socket lists itself with its network, which
 * walks that list to do either. The network must therefore outlive its sockets.
 */
#include "playtest/switched_network.h"

#include <chrono>
#include <deque>
#include <thread>
#include <utility>

#include "protocol/backend/messages.h"

namespace playtest {

using namespace std::chrono_literals;
using engine::SocketEvent;

class SwitchedNetwork::Line final : public engine::Socket {
public:
    Line(SwitchedNetwork& network, const std::string& url)
        : network_(network), answersEverything_(url.ends_with(protocol::backend::kPath)) {
        network_.lines_.push_back(this);
        if (network_.reachable_) {
            real_ = network_.real_.Connect(url);
        } else {
            // The caller still gets a socket, and learns of the failure from its first Poll.
            arrived_.push_back(Broken());
        }
    }
    ~Line() override { std::erase(network_.lines_, this); }

    void Send(std::string_view message) override {
        if (!real_) return;
        real_->Send(message);
        // Three sends to the backend wait for three messages; on other connections one message
        // settles them all.
        unanswered_ = answersEverything_ ? unanswered_ + 1 : 1;
    }

    std::optional<SocketEvent> Poll() override {
        Fetch();
        if (arrived_.empty()) return std::nullopt;
        SocketEvent next = std::move(arrived_.front());
        arrived_.pop_front();
        return next;
    }

    void Break() {
        // Events not yet polled are dropped, and a repeated break adds no second closure, since
        // real_ is already null.
        if (std::exchange(real_, nullptr)) arrived_ = {Broken()};
    }

    void AwaitAnswers() {
        // A room answers only some messages, so it gets no more than a moment.
        const auto deadline = std::chrono::steady_clock::now() + (answersEverything_ || connecting_ ? 3000ms : 30ms);
        // Fetching first lets the checks see the newest events; a closure clears real_ and so ends
        // the wait.
        while (Fetch(), real_ && (connecting_ || unanswered_ > 0) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(200us);
        }
        // After a timeout, the next call must not wait again for the same answers.
        connecting_ = false;
        unanswered_ = 0;
    }

private:
    static SocketEvent Broken() { return {SocketEvent::Kind::Closed, "the network is unreachable"}; }

    void Fetch() {
        while (auto event = real_ ? real_->Poll() : std::nullopt) {
            connecting_ = false;
            if (event->kind == SocketEvent::Kind::Message && unanswered_ > 0) --unanswered_;
            if (event->kind == SocketEvent::Kind::Closed) real_.reset();
            arrived_.push_back(std::move(*event));
        }
    }

    SwitchedNetwork& network_;
    const bool answersEverything_;
    std::unique_ptr<engine::Socket> real_;
    std::deque<SocketEvent> arrived_;
    bool connecting_ = true;
    int unanswered_ = 0;
};

std::unique_ptr<engine::Socket> SwitchedNetwork::Connect(const std::string& url) {
    return std::make_unique<Line>(*this, url);
}

void SwitchedNetwork::setReachable(bool reachable) {
    reachable_ = reachable;
    if (reachable) return;
    for (Line* line : lines_) line->Break();
}

void SwitchedNetwork::AwaitAnswers() {
    for (Line* line : lines_) line->AwaitAnswers();
}

}  // namespace playtest
