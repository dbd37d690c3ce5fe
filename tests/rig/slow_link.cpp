/*
 * A background thread accepts connections on a free loopback port, opens one to the server for
 * each, and copies bytes both ways. Each piece read is stamped with the time at which it may go on
 * and waits in its lane's queue. The end of a stream passes through the same queue, so it cannot
 * overtake data.
 */
#include "rig/slow_link.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/server_url.h"

namespace rig {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// One direction of one connection. An empty piece stands for its end.
struct Lane {
    int from, to;
    std::deque<std::pair<Clock::time_point, std::string>> held;
    bool ended = false;

    // Each call reads at most one piece, then sends all that are due. With a delay of 50 ms, a
    // piece read at 10 ms leaves in the first round at or after 60 ms.
    void Carry(Clock::duration delay) {
        char bytes[16 * 1024];
        if (const ssize_t count = recv(from, bytes, sizeof bytes, MSG_DONTWAIT);
            !ended && (count >= 0 || errno != EAGAIN)) {
            // An error other than EAGAIN counts as the end too.
            ended = count <= 0;
            held.emplace_back(Clock::now() + delay, std::string(bytes, ended ? 0 : count));
        }
        for (; !held.empty() && held.front().first <= Clock::now(); held.pop_front()) {
            const std::string& piece = held.front().second;
            // Only the writing side is shut, so the opposite lane can still deliver.
            piece.empty() ? shutdown(to, SHUT_WR) : send(to, piece.data(), piece.size(), MSG_NOSIGNAL);
        }
    }
};

void Relay(std::stop_token stop, int listener, sockaddr_in server, sockaddr_in from, Clock::duration delay) {
    std::vector<Lane> lanes;
    for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); client >= 0) {
            const int onward = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            bind(onward, reinterpret_cast<const sockaddr*>(&from), sizeof from);
            connect(onward, reinterpret_cast<const sockaddr*>(&server), sizeof server);
            const int on = 1;
            // Without this the kernel could hold small pieces back for longer than the delay.
            for (const int end : {client, onward}) setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            lanes.push_back({client, onward});
            lanes.push_back({onward, client});
        }
        for (Lane& lane : lanes) lane.Carry(delay);
    }
    // Each descriptor is the `from` of exactly one lane, so each is closed once.
    for (const Lane& lane : lanes) close(lane.from);
}

}  // namespace

SlowLink::SlowLink(const std::string& serverUrl, std::chrono::milliseconds delay, const std::string& from)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_in source = Loopback(0);
    if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1) throw std::runtime_error("no address: " + from);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    // Port 0 asks for a free port, which getsockname writes back into `address` for the URL.
    if (bind(listener_, any, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, any, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    url_ = "ws://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::jthread(Relay, listener_, Loopback(protocol::ServerUrl::Parse(serverUrl).value().address.port),
                           source, delay);
}

SlowLink::~SlowLink() {
    // Assigning an empty jthread requests a stop and joins, so Relay no longer uses the listener
    // when it is closed.
    thread_ = {};
    close(listener_);
}

}  // namespace rig
