/*
 * Clients and the rooms service exchange events through two queues per connection, one each way,
 * and an event can be taken only once `seconds` has reached its due time. Connect registers a
 * connection with the service, Serve runs the stored timers and hands over what clients have sent,
 * and clients poll for the rest. Both ends share the connection, which refers to the network, so
 * the network must outlive the sockets it returns.
 */
#include "rig/memory_rooms.h"

#include <cmath>
#include <deque>

namespace rig {
namespace {

using engine::SocketEvent;

/// One direction of a connection.
class Pipe {
public:
    explicit Pipe(const MemoryRooms& network) : network_(network) {}

    void Put(SocketEvent event) { events_.push_back({network_.seconds + network_.delaySeconds, std::move(event)}); }

    // An event put at 2 s with a delay of 0.5 s can be taken from 2.5 s on. Only the front is
    // looked at, so the order holds even if the delay shrinks in between.
    std::optional<SocketEvent> Take() {
        if (events_.empty() || events_.front().first > network_.seconds) return std::nullopt;
        SocketEvent event = std::move(events_.front().second);
        events_.pop_front();
        return event;
    }

private:
    const MemoryRooms& network_;
    std::deque<std::pair<double, SocketEvent>> events_;
};

}  // namespace

class MemoryRooms::Connection final : public server::Peer {
public:
    explicit Connection(MemoryRooms& network)
        : toServer(network), toClient(network), network_(network), address_(network.address) {}

    Pipe toServer;
    Pipe toClient;
    bool closed = false;

    void Send(server::SharedMessage message) override {
        network_.bytesToClients += message->size();
        if (!closed) toClient.Put({SocketEvent::Kind::Message, *message});
    }

    void Close(std::string_view reason) override {
        // Only the first call queues the event. The flag is set at once, while the client learns
        // of it after the delay.
        if (!std::exchange(closed, true)) toClient.Put({SocketEvent::Kind::Closed, std::string(reason)});
    }

    const std::string& address() const override { return address_; }
    bool confidential() const override { return true; }

private:
    MemoryRooms& network_;
    std::string address_;
};

class MemoryRooms::ClientEnd final : public engine::Socket {
public:
    explicit ClientEnd(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}
    ~ClientEnd() override { connection_->toServer.Put({SocketEvent::Kind::Closed}); }

    void Send(std::string_view message) override {
        connection_->toServer.Put({SocketEvent::Kind::Message, std::string(message)});
    }

    std::optional<SocketEvent> Poll() override { return connection_->toClient.Take(); }

private:
    std::shared_ptr<Connection> connection_;
};

MemoryRooms::MemoryRooms()
    : service_({.now =
                    [this] {
                        ++clockReads;
                        return server::Clock::time_point(std::chrono::microseconds(std::llround(seconds * 1e6)));
                    },
                .after = [this](server::Clock::duration,
                                std::function<void()> task) { timers_.push_back(std::move(task)); }}) {}

MemoryRooms::~MemoryRooms() = default;

std::unique_ptr<engine::Socket> MemoryRooms::Connect(const std::string&) {
    ++connectAttempts;
    const auto connection = std::make_shared<Connection>(*this);
    if (accepting) {
        connections_.push_back(connection);
        // Queued before OnOpen, so the client sees it ahead of whatever the service sends from
        // there.
        connection->toClient.Put({SocketEvent::Kind::Opened});
        service_.OnOpen(*connection);
    } else {
        connection->Close("refused");
    }
    return std::make_unique<ClientEnd>(connection);
}

void MemoryRooms::Serve() {
    if (!answering) return;
    // The list is emptied first, so a task that schedules another adds it for the next Serve and
    // does not change the list being walked.
    for (const auto& task : std::exchange(timers_, {})) task();
    std::erase_if(connections_, [&](const std::shared_ptr<Connection>& connection) {
        // A connection with nothing due is kept. One that either end has closed is reported to
        // OnClose once and removed, and the service reads nothing more from it.
        while (!connection->closed) {
            const std::optional<SocketEvent> event = connection->toServer.Take();
            if (!event) return false;
            if (event->kind == SocketEvent::Kind::Closed) break;
            service_.OnMessage(*connection, event->data);
        }
        service_.OnClose(*connection);
        return true;
    });
}

void MemoryRooms::DropEveryone() {
    for (const auto& connection : connections_) connection->Close("gone");
    Serve();
}

}  // namespace rig
