#include "server/net/door_lane.h"

#include <chrono>

#include <boost/asio/post.hpp>

namespace server {
namespace {

/// As long as a room's message may wait for the door's work.
constexpr std::chrono::microseconds kSlice{500};

}  // namespace

DoorLane::DoorLane(boost::asio::io_context& io) : io_(io), line_(std::make_shared<FairLine>([this] { ServeSoon(); })) {}

DoorLane::~DoorLane() {
    Stop();
}

void DoorLane::Stop() {
    line_->Stop();
}

void DoorLane::ServeSoon() {
    if (!serving_.exchange(true)) boost::asio::post(io_, [this] { Serve(); });
}

void DoorLane::Serve() {
    const auto end = std::chrono::steady_clock::now() + kSlice;
    do {
        std::optional<FairLine::Step> step = line_->Take();
        if (!step) {
            serving_ = false;
            // What was added after the last look, but before the turn had ended, asked for none.
            if (line_->size() > 0) ServeSoon();
            return;
        }
        try {
            (*step)();
        } catch (...) {
            // The network thread carries on after what it reports, and so does the lane.
            boost::asio::post(io_, [this] { Serve(); });
            throw;
        }
    } while (std::chrono::steady_clock::now() < end);
    // Behind whatever the network thread has found to do meanwhile.
    boost::asio::post(io_, [this] { Serve(); });
}

}  // namespace server
