/*
 * Blocking TCP sockets speak HTTP and WebSocket byte by byte as the caller asks, and helpers poll
 * for a condition or an event. After Upgrade, SendMessage and ReadMessage exchange frames on the
 * same descriptor, while Fetch opens a connection for a single request. Waiting is bounded by one
 * patience of 60 seconds, as a deadline when polling and as a time-out on each blocking receive.
 */
#include "rig/sockets.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/server_url.h"

namespace rig {
namespace {

constexpr std::chrono::seconds kPatience{60};

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the deadline, so it runs at least once, and it must bear
    // being repeated.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

engine::SocketEvent NextEvent(engine::Socket& socket) {
    std::optional<engine::SocketEvent> event;
    // Poll's result replaces the last one, so an Opened event is dropped on the way to the next.
    const auto arrived = [&] { return (event = socket.Poll()) && event->kind != engine::SocketEvent::Kind::Opened; };
    if (!Eventually(arrived)) throw std::runtime_error("nothing arrived on the socket");
    return *event;
}

int ConnectFrom(const std::string& serverUrl, const std::string& from) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Only the port comes from the URL; its host is ignored.
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(protocol::ServerUrl::Parse(serverUrl).value().address.port),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_in source{.sin_family = AF_INET};
    if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1 ||
        bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(descriptor);
        throw std::runtime_error("cannot connect to " + serverUrl);
    }
    return descriptor;
}

RawConnection::RawConnection(const std::string& serverUrl, const std::string& from)
    : descriptor_(ConnectFrom(serverUrl, from)) {
    const timeval patience{.tv_sec = kPatience.count()};
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

RawConnection::~RawConnection() {
    close(descriptor_);
}

bool RawConnection::Write(std::string_view bytes) {
    // A partial send counts as failure. On a broken connection MSG_NOSIGNAL gives an error instead
    // of ending the test with SIGPIPE.
    return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string RawConnection::Read(std::string_view last) {
    std::string bytes;
    char chunk[4096];
    while (last.empty() || !bytes.ends_with(last)) {
        // With a terminator given, single bytes are read, so whatever follows it stays in the
        // kernel for the next read. Upgrade relies on this to leave early frames to ReadMessage.
        const ssize_t count = recv(descriptor_, chunk, last.empty() ? sizeof chunk : 1, 0);
        if (count < 0 && errno == EAGAIN) throw std::runtime_error("the server neither answers nor hangs up");
        // If the server hangs up first, what came so far is returned without the terminator.
        if (count <= 0) break;
        bytes.append(chunk, count);
    }
    return bytes;
}

std::size_t RawConnection::Unread() const {
    int count = 0;
    return ioctl(descriptor_, FIONREAD, &count) == 0 ? count : 0;
}

bool RawConnection::Upgrade(std::string_view path) {
    Write(UpgradeRequest(path));
    return Read("\r\n\r\n").starts_with("HTTP/1.1 101");
}

bool RawConnection::SendMessage(std::string_view message) {
    return Write(Frame(message));
}

// Each line in `headers` must bring its own line end, since the blank line that closes the head
// follows directly.
std::string UpgradeRequest(std::string_view path, std::string_view host, std::string_view headers) {
    return fmt::format(
        "GET {} HTTP/1.1\r\nHost: {}\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n{}\r\n",
        path, host, headers);
}

std::string Frame(std::string_view message) {
    constexpr char kFinalBinary = '\x82';
    constexpr std::size_t kMasked = 0x80;
    constexpr std::size_t kLengthFollows = 126;
    const std::size_t size = message.size();
    // A size of 5 gives 0x85 here. A size of 300 gives 0xFE, then 0x01 0x2C, the size with its
    // high byte first; two bytes can express up to 65535.
    std::string frame{kFinalBinary, static_cast<char>(kMasked | std::min(size, kLengthFollows))};
    if (size >= kLengthFollows) frame += {static_cast<char>(size >> 8), static_cast<char>(size)};
    // A client's frames must be masked, so four mask bytes stand between the length and the
    // message.
    const std::string neutralMask(4, '\0');
    return frame.append(neutralMask).append(message);
}

bool RawConnection::SendClose() {
    constexpr char kFinalClose = '\x88';
    constexpr char kMaskedAndEmpty = '\x80';
    const std::string neutralMask(4, '\0');
    // Six bytes in all, a close frame without a status code.
    return Write(std::string{kFinalClose, kMaskedAndEmpty}.append(neutralMask));
}

// A reset throws away what the kernel still holds back to gather small writes, which never reached the server.
void RawConnection::ResetOnClose() {
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const auto arrived = [this] {
        int unacknowledged = 0;
        // SIOCOUTQ counts the bytes that the peer has not acknowledged. If the kernel cannot tell,
        // the wait ends as well.
        return ioctl(descriptor_, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0;
    };
    if (!Eventually(arrived)) throw std::runtime_error("the server does not take what was sent");
    // Lingering for zero seconds makes the destructor's close send a reset instead of an orderly
    // end.
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

// Joins fragments until one carries the final bit. An empty result can mean a close frame, a
// hang-up or a message of no bytes.
std::string RawConnection::ReadMessage() {
    constexpr unsigned char kFinal = 0x80;
    constexpr unsigned char kOpcode = 0x0F;
    constexpr unsigned char kCloseOpcode = 0x08;
    constexpr unsigned char kLength = 0x7F;
    const auto take = [this](std::size_t count) {
        std::string bytes(count, '\0');
        // One recv may bring fewer bytes than asked for, so the rest is fetched in further rounds.
        for (std::size_t got = 0; got < count;) {
            const ssize_t read = recv(descriptor_, bytes.data() + got, count - got, 0);
            if (read < 0 && errno == EAGAIN) throw std::runtime_error("the server neither answers nor hangs up");
            if (read <= 0) return std::string();
            got += read;
        }
        return bytes;
    };
    std::string message;
    for (bool final = false; !final;) {
        const std::string head = take(2);
        if (head.empty() || (head[0] & kOpcode) == kCloseOpcode) return {};
        final = head[0] & kFinal;
        // Frames from a server are never masked.
        std::uint64_t length = head[1] & kLength;
        if (length >= 126) {
            const std::string extended = take(length == 126 ? 2 : 8);
            length = 0;
            // The high byte comes first, so 0x01 0x2C gives 1 * 256 + 44 = 300. Without the cast,
            // a byte such as 0xC8 would be negative where char is signed and would set all the
            // upper bits.
            for (const char byte : extended) length = length << 8 | static_cast<unsigned char>(byte);
        }
        message += take(length);
    }
    return message;
}

std::size_t RawConnection::Discard() {
    std::size_t discarded = 0;
    char chunk[64 * 1024];
    for (ssize_t count; (count = recv(descriptor_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) discarded += count;
    return discarded;
}

void RawConnection::EndWriting() {
    // The server sees the end of its input, but its replies can still be read.
    shutdown(descriptor_, SHUT_WR);
}

bool RawConnection::HungUp() {
    // The end of the stream lies behind unread data, so that data is thrown away first. EAGAIN
    // afterwards means that the connection is still open.
    Discard();
    char byte = 0;
    const ssize_t count = recv(descriptor_, &byte, 1, MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno != EAGAIN);
}

HttpReply Fetch(const std::string& serverUrl, std::string_view target, std::string_view headers,
                std::string_view body) {
    RawConnection connection(serverUrl);
    connection.Write(
        fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                    body.empty() ? "GET" : "POST", target, body.size(), headers, body));
    const std::string head = connection.Read("\r\n\r\n");
    // "HTTP/1.1 200 OK" is cut to " 200 OK", from which stoi takes 200; no reply at all gives 0.
    // The body is read up to the hang-up that the request's Connection header asks for.
    return {head.empty() ? 0 : std::stoi(head.substr(head.find(' '))), head, connection.Read()};
}

}  // namespace rig
