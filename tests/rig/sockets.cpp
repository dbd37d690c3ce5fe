#include "rig/sockets.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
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
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

engine::SocketEvent NextEvent(engine::Socket& socket) {
    std::optional<engine::SocketEvent> event;
    const auto arrived = [&] { return (event = socket.Poll()) && event->kind != engine::SocketEvent::Kind::Opened; };
    if (!Eventually(arrived)) throw std::runtime_error("nothing arrived on the socket");
    return *event;
}

RawConnection::RawConnection(const std::string& serverUrl, const std::string& from)
    : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = kPatience.count()};
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(protocol::ServerUrl::Parse(serverUrl).value().address.port),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_in source{.sin_family = AF_INET};
    if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1 ||
        bind(descriptor_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(descriptor_);
        throw std::runtime_error("cannot connect to " + serverUrl);
    }
}

RawConnection::~RawConnection() {
    close(descriptor_);
}

bool RawConnection::Write(std::string_view bytes) {
    return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string RawConnection::Read(std::string_view last) {
    std::string bytes;
    char chunk[4096];
    while (last.empty() || !bytes.ends_with(last)) {
        const ssize_t count = recv(descriptor_, chunk, last.empty() ? sizeof chunk : 1, 0);
        if (count < 0 && errno == EAGAIN) throw std::runtime_error("the server neither answers nor hangs up");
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
    std::string frame{kFinalBinary, static_cast<char>(kMasked | std::min(size, kLengthFollows))};
    if (size >= kLengthFollows) frame += {static_cast<char>(size >> 8), static_cast<char>(size)};
    const std::string neutralMask(4, '\0');
    return frame.append(neutralMask).append(message);
}

HttpReply Fetch(const std::string& serverUrl, std::string_view target, std::string_view headers,
                std::string_view body) {
    RawConnection connection(serverUrl);
    connection.Write(
        fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                    body.empty() ? "GET" : "POST", target, body.size(), headers, body));
    const std::string head = connection.Read("\r\n\r\n");
    return {head.empty() ? 0 : std::stoi(head.substr(head.find(' '))), head, connection.Read()};
}

}  // namespace rig
