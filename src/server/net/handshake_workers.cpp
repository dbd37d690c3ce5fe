#include "server/net/handshake_workers.h"

#include <condition_variable>
#include <mutex>

#include <sys/resource.h>

#include "server/address_group.h"
#include "server/fair_queue.h"

namespace server {
namespace {

/// Linux gives each thread a niceness of its own.
constexpr int kNiceness = 10;

}  // namespace

struct HandshakeWorkers::Executor::Line {
    std::mutex mutex;
    std::condition_variable changed;
    FairQueue<std::function<void()>> waiting;
    bool stopped = false;
};

void HandshakeWorkers::Executor::Push(std::function<void()> step) const {
    const std::lock_guard lock(line_->mutex);
    if (line_->stopped) return;
    line_->waiting.Push(from_->first, from_->second, std::move(step));
    line_->changed.notify_one();
}

HandshakeWorkers::Executor HandshakeWorkers::For(const std::string& address) const {
    return {line_, {AddressBlock(address), AddressGroup(address)}};
}

HandshakeWorkers::HandshakeWorkers(std::size_t threads) : line_(std::make_shared<Executor::Line>()) {
    while (threads_.size() < threads) threads_.emplace_back([this] { Work(); });
}

HandshakeWorkers::~HandshakeWorkers() {
    Stop();
}

void HandshakeWorkers::Stop() {
    std::vector<std::function<void()>> dropped;
    {
        const std::lock_guard lock(line_->mutex);
        line_->stopped = true;
        while (std::optional<std::function<void()>> step = line_->waiting.Pop()) dropped.push_back(std::move(*step));
        line_->changed.notify_all();
    }
    threads_.clear();
}

void HandshakeWorkers::Work() {
    // Where the machine has no core to spare, the network thread then goes first.
    setpriority(PRIO_PROCESS, 0, kNiceness);
    Executor::Line& line = *line_;
    for (;;) {
        std::unique_lock lock(line.mutex);
        line.changed.wait(lock, [&] { return line.stopped || line.waiting.size() > 0; });
        if (line.stopped) return;
        const std::function<void()> step = std::move(*line.waiting.Pop());
        lock.unlock();
        step();
    }
}

}  // namespace server
