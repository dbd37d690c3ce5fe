#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>

#include "server/net/fair_line.h"

namespace server {

/// What connections do on the network thread before they are WebSockets: the reads and writes of their TLS
/// handshakes, their HTTP requests and answers, and their ends. A crowd that arrives or leaves at once brings
/// thousands of these, and a room's messages must not wait behind them all. So they wait here, in the address groups'
/// turns, and the network thread takes them in short slices between its other work.
class DoorLane {
public:
    explicit DoorLane(boost::asio::io_context& io);

    /// Drops what waits.
    ~DoorLane();

    DoorLane(const DoorLane&) = delete;
    DoorLane& operator=(const DoorLane&) = delete;

    /// Where the work of a connection from that address waits.
    FairLine::Executor For(const std::string& address) const { return FairLine::For(line_, address); }

    /// Drops what waits, on this thread, and what is added from now on.
    void Stop();

private:
    /// Takes what waits until a slice is over, and leaves the rest for another turn of the network thread.
    void Serve();

    void ServeSoon();

    boost::asio::io_context& io_;
    const std::shared_ptr<FairLine> line_;
    std::atomic<bool> serving_ = false;  ///< Whether a turn has been asked for and has not yet ended.
};

}  // namespace server
