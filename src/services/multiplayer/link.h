#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/network.h"
#include "protocol/rooms/codec.h"

namespace services {

/// One connection to the rooms service: packets out, notices in, and the pings that time it and keep it alive.
/// Every `now` is in seconds of real time.
class Link {
public:
    Link(engine::Network& network, const std::string& url, const std::string& appId);

    /// The request waits for Flush.
    void Queue(const protocol::rooms::Request& request);
    void Flush(double now);

    /// What has arrived since the last call.
    std::vector<protocol::rooms::Notice> Receive(double now);

    /// Why the connection is over; none while it lasts.
    const std::optional<std::string>& ended() const { return ended_; }

    int pingMilliseconds() const;
    protocol::rooms::ServerTime serverTime(double now) const;

private:
    void TakePong(const protocol::rooms::Pong& pong, double now);

    std::unique_ptr<engine::Socket> socket_;
    protocol::rooms::Packet packet_;
    std::optional<std::string> ended_;
    std::optional<double> pingSentAt_;  ///< Of the one ping that may be unanswered.
    double nextPingAt_ = 0;
    double roundTripSeconds_ = 0;
    int pongs_ = 0;
    protocol::rooms::ServerTime clockOffset_ = 0;
};

}  // namespace services
