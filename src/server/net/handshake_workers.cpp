#include "server/net/handshake_workers.h"

#include <sys/resource.h>

namespace server {
namespace {

/// Linux gives each thread a niceness of its own.
constexpr int kNiceness = 10;

}  // namespace

HandshakeWorkers::HandshakeWorkers(std::size_t threads) {
    while (threads_.size() < threads) threads_.emplace_back([this] { Work(); });
}

HandshakeWorkers::~HandshakeWorkers() {
    Stop();
}

void HandshakeWorkers::Stop() {
    line_->Stop();
    threads_.clear();
}

void HandshakeWorkers::Work() {
    // Where the machine has no core to spare, the network thread then goes first.
    setpriority(PRIO_PROCESS, 0, kNiceness);
    while (const std::optional<FairLine::Step> step = line_->Wait()) (*step)();
}

}  // namespace server
