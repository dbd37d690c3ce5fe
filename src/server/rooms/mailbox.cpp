#include "server/rooms/mailbox.h"

#include <algorithm>

namespace server::rooms {
namespace {

using namespace std::chrono_literals;

/// A thousand racing clients get about this many notices a second between them, and gain most from the longest wait.
constexpr double kNoticesPerSecondPerMillisecondOfWait = 8000;
constexpr std::chrono::milliseconds kLongestWait = 10ms;
/// The notices are counted over this much time.
constexpr std::chrono::milliseconds kCountingTime = 100ms;
constexpr std::chrono::milliseconds kTimerInterval = 1ms;

/// Keeps what gathers in a mailbox far below what a client accepts as one packet.
constexpr std::size_t kFullMailboxBytes = 16 * 1024;

}  // namespace

void Postman::Deliver() {
    const Clock::time_point now = time_.now();
    const Clock::time_point due = now - (overfull_ ? Clock::duration::zero() : Wait(now));
    overfull_ = false;
    for (; !waiting_.empty() && waiting_.front().since <= due; waiting_.pop_front()) waiting_.front().mailbox->Flush();

    if (waiting_.empty() || timerSet_) return;
    timerSet_ = true;
    time_.after(kTimerInterval, [this] {
        timerSet_ = false;
        Deliver();
    });
}

// Connections that only ping cost next to nothing, so it is the notices that say how busy the server is: a crowd of
// idle clients, which one address can bring, must not hold up everybody's notices.
Clock::duration Postman::Wait(Clock::time_point now) {
    const Clock::duration counted = now - countingSince_;
    if (counted >= kCountingTime) {
        noticesBefore_ = static_cast<double>(notices_) * (std::chrono::duration<double>(kCountingTime) / counted);
        notices_ = 0;
        countingSince_ = now;
    }
    const double perSecond =
        std::max(noticesBefore_, static_cast<double>(notices_)) / std::chrono::duration<double>(kCountingTime).count();
    // In whole milliseconds, as the timer counts them, so that a quiet server does not wait at all.
    const auto wait = std::chrono::milliseconds(static_cast<long>(perSecond / kNoticesPerSecondPerMillisecondOfWait));
    return std::min<Clock::duration>(wait, kLongestWait);
}

Mailbox::Mailbox(Peer& peer, Postman& postman) : peer_(peer), postman_(postman) {}

Mailbox::~Mailbox() {
    std::erase_if(postman_.waiting_, [this](const Postman::Round& round) { return round.mailbox == this; });
}

void Mailbox::PostEncoded(std::string_view notice) {
    if (packet_.messages() == 0) postman_.waiting_.push_back({this, postman_.time_.now()});
    ++postman_.notices_;
    packet_.Add(notice);
    if (packet_.bytes() > kFullMailboxBytes) postman_.overfull_ = true;
}

void Mailbox::PostPacket(SharedMessage packet) {
    Flush();
    peer_.Send(std::move(packet));
}

void Mailbox::Flush() {
    if (packet_.messages() > 0) peer_.Send(std::make_shared<const std::string>(packet_.Take()));
}

}  // namespace server::rooms
