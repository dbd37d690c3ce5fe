#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "protocol/rooms/codec.h"
#include "server/endpoint.h"

namespace server::rooms {

/// The network thread's clock, and its way of running a task a little later.
struct Timekeeper {
    std::function<Clock::time_point()> now = Clock::now;
    std::function<void(Clock::duration, std::function<void()>)> after;
};

class Mailbox;

/// Decides when mailboxes are emptied onto their sockets.
///
/// Writing to sockets is most of the server's work. So the more notices there are, the longer one waits for others to
/// the same client, up to a few milliseconds; on a quiet server it does not wait at all.
class Postman {
public:
    explicit Postman(Timekeeper& time) : time_(time) {}

    /// Empties the mailboxes that are due, and sees to the rest later. Call it after a whole request packet has been
    /// taken and never in the middle of one, so that what the packet caused arrives together.
    void Deliver();

private:
    friend class Mailbox;

    struct Round {
        Mailbox* mailbox;
        Clock::time_point since;
    };

    /// How long a notice waits for others, from how many there have been of late.
    Clock::duration Wait(Clock::time_point now);

    Timekeeper& time_;
    std::deque<Round> waiting_;  ///< Oldest first.
    long notices_ = 0;           ///< Since countingSince_.
    double noticesBefore_ = 0;   ///< In the whole counting time before that.
    Clock::time_point countingSince_;
    bool overfull_ = false;
    bool timerSet_ = false;
};

/// The notices that are waiting to go to one client as one packet.
class Mailbox {
public:
    Mailbox(Peer& peer, Postman& postman);
    ~Mailbox();
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    void Post(const protocol::rooms::Notice& notice) { PostEncoded(protocol::rooms::Encode(notice)); }
    void PostEncoded(std::string_view notice);

    /// Sends a packet that was made for many clients at once, after what has gathered before it.
    void PostPacket(SharedMessage packet);

    /// Sends them now.
    void Flush();

private:
    Peer& peer_;
    Postman& postman_;
    protocol::rooms::Packet packet_;
};

}  // namespace server::rooms
