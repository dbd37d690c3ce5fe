#include "server/rooms/mailbox.h"

#include <algorithm>

namespace server::rooms {
namespace {

using namespace std::chrono_literals;

constexpr int kClientsPerMillisecondOfWait = 100;
constexpr std::chrono::milliseconds kLongestWait = 10ms;
constexpr std::chrono::milliseconds kTimerInterval = 1ms;

/// Keeps what gathers in a mailbox far below what a client accepts as one packet.
constexpr std::size_t kFullMailboxBytes = 16 * 1024;

}  // namespace

void Postman::Deliver() {
    const auto wait = std::min(std::chrono::milliseconds(mailboxes_ / kClientsPerMillisecondOfWait), kLongestWait);
    const Clock::time_point due = time_.now() - (overfull_ ? 0ms : wait);
    overfull_ = false;
    for (; !waiting_.empty() && waiting_.front().since <= due; waiting_.pop_front()) waiting_.front().mailbox->Flush();

    if (waiting_.empty() || timerSet_) return;
    timerSet_ = true;
    time_.after(kTimerInterval, [this] {
        timerSet_ = false;
        Deliver();
    });
}

Mailbox::Mailbox(Peer& peer, Postman& postman) : peer_(peer), postman_(postman) {
    ++postman_.mailboxes_;
}

Mailbox::~Mailbox() {
    --postman_.mailboxes_;
    std::erase_if(postman_.waiting_, [this](const Postman::Round& round) { return round.mailbox == this; });
}

void Mailbox::PostEncoded(std::string_view notice) {
    if (packet_.messages() == 0) postman_.waiting_.push_back({this, postman_.time_.now()});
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
