#include "services/multiplayer/link.h"

#include <cmath>

namespace services {
namespace {

namespace rooms = protocol::rooms;

constexpr double kPingIntervalSeconds = 1;

/// The first ping goes out with the greeting, so this also bounds a connect.
constexpr double kAnswerTimeoutSeconds = 10;

/// The share of a new round trip in the smoothed one.
constexpr double kRoundTripWeight = 0.4;

rooms::ServerTime Milliseconds(double seconds) {
    return static_cast<rooms::ServerTime>(std::llround(seconds * 1000));
}

}  // namespace

Link::Link(engine::Network& network, const std::string& url, const std::string& appId) : socket_(network.Connect(url)) {
    Queue(rooms::Hello{.appId = appId});
}

void Link::Queue(const rooms::Request& request) {
    const std::string encoded = rooms::Encode(request);
    if (packet_.messages() == rooms::kMaxRequestsPerPacket ||
        packet_.bytes() + encoded.size() > rooms::kMaxRequestPacketBytes) {
        socket_->Send(packet_.Take());
    }
    packet_.Add(encoded);
}

void Link::Flush(double now) {
    if (!pingSentAt_ && now >= nextPingAt_) {
        Queue(rooms::Ping{});
        pingSentAt_ = now;
    }
    if (packet_.messages() > 0) socket_->Send(packet_.Take());
}

std::vector<rooms::Notice> Link::Receive(double now) {
    std::vector<rooms::Notice> received;
    while (!ended_) {
        const std::optional<engine::SocketEvent> event = socket_->Poll();
        if (!event) break;
        if (event->kind == engine::SocketEvent::Kind::Closed) ended_ = event->data;
        if (event->kind != engine::SocketEvent::Kind::Message) continue;

        auto notices = rooms::DecodeNotices(event->data);
        if (!notices) {
            ended_ = "malformed message from the server";
            break;
        }
        for (rooms::Notice& notice : *notices) {
            if (const auto* pong = std::get_if<rooms::Pong>(&notice)) TakePong(*pong, now);
            received.push_back(std::move(notice));
        }
    }
    if (!ended_ && pingSentAt_ && now - *pingSentAt_ > kAnswerTimeoutSeconds) ended_ = "the server does not answer";
    return received;
}

void Link::TakePong(const rooms::Pong& pong, double now) {
    if (!pingSentAt_) return;
    const double roundTrip = now - *pingSentAt_;
    pingSentAt_.reset();

    // The first round trip includes the opening of the socket, so the second follows at once and replaces it.
    ++pongs_;
    nextPingAt_ = pongs_ == 1 ? now : now + kPingIntervalSeconds;
    roundTripSeconds_ = pongs_ <= 2 ? roundTrip : std::lerp(roundTripSeconds_, roundTrip, kRoundTripWeight);

    // A slow answer was probably slow in one direction only, and says little about the server's clock.
    if (roundTrip <= roundTripSeconds_) clockOffset_ = pong.time - Milliseconds(now - roundTrip / 2);
}

int Link::pingMilliseconds() const {
    return static_cast<int>(Milliseconds(roundTripSeconds_));
}

rooms::ServerTime Link::serverTime(double now) const {
    return Milliseconds(now) + clockOffset_;
}

}  // namespace services
