#pragma once

#include <memory>
#include <optional>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "server/net/fair_line.h"

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
using ErrorCode = boost::system::error_code;

/// The socket as TLS sees it. A handshake may take its steps on other threads, and whatever it starts on the socket
/// is handed to the socket's own thread, in the door's lane where there is one, so that only that thread ever touches
/// the socket and may close it at any time. The snake_case members are those that Asio calls.
class TlsLink {
public:
    using executor_type = asio::io_context::executor_type;
    using Socket = asio::basic_stream_socket<asio::ip::tcp, executor_type>;
    using lowest_layer_type = Socket::lowest_layer_type;

    TlsLink(Socket& socket, std::optional<FairLine::Executor> door) : socket_(&socket), door_(std::move(door)) {}

    executor_type get_executor() { return socket_->get_executor(); }
    lowest_layer_type& lowest_layer() { return socket_->lowest_layer(); }
    const lowest_layer_type& lowest_layer() const { return socket_->lowest_layer(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        OnItsThread([buffers, handler = std::forward<Handler>(handler)](Socket& socket) mutable {
            socket.async_read_some(buffers, std::move(handler));
        });
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        OnItsThread([buffers, handler = std::forward<Handler>(handler)](Socket& socket) mutable {
            socket.async_write_some(buffers, std::move(handler));
        });
    }

private:
    /// The handler of what is started holds its connection, and so the socket, until it has run.
    template <class Start>
    void OnItsThread(Start start) {
        if (socket_->get_executor().running_in_this_thread()) return start(*socket_);
        auto started = [socket = socket_, start = std::move(start)]() mutable { start(*socket); };
        door_ ? door_->execute(std::move(started)) : asio::post(socket_->get_executor(), std::move(started));
    }

    Socket* socket_;
    std::optional<FairLine::Executor> door_;
};

/// A TCP stream with or without TLS, so that the HTTP and WebSocket code above it is written and compiled once.
/// The snake_case members are those that Asio and Beast call.
class Transport {
public:
    using executor_type = TlsLink::executor_type;
    using Socket = TlsLink::Socket;
    using Tls = asio::ssl::stream<TlsLink>;

    explicit Transport(Socket socket) : socket_(std::move(socket)) {}
    Transport(Transport&&) = delete;

    /// From here on every byte goes through TLS. The caller makes the handshake, whose work on the socket waits in
    /// the door's lane, if it has one.
    Tls& Encrypt(asio::ssl::context& context, std::optional<FairLine::Executor> door = std::nullopt) {
        return *(tls_ = std::make_unique<Tls>(TlsLink(socket_, std::move(door)), context));
    }

    bool encrypted() const { return tls_ != nullptr; }
    Socket& socket() { return socket_; }

    /// Bytes that were read for something else but belong to what comes next, such as the first WebSocket frames that
    /// arrived with the upgrade request. The next reads take them before the socket's.
    void Unread(asio::const_buffer bytes) { unread_.commit(asio::buffer_copy(unread_.prepare(bytes.size()), bytes)); }

    /// Makes every pending operation fail.
    void Cut() {
        ErrorCode ignored;
        socket_.close(ignored);
    }

    executor_type get_executor() { return socket_.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (unread_.size() > 0) {
            const std::size_t count = asio::buffer_copy(buffers, unread_.data());
            unread_.consume(count);
            if (unread_.size() == 0) unread_.shrink_to_fit();
            return asio::post(get_executor(),
                              beast::bind_front_handler(std::forward<Handler>(handler), ErrorCode(), count));
        }
        tls_ ? tls_->async_read_some(buffers, std::forward<Handler>(handler))
             : socket_.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        tls_ ? tls_->async_write_some(buffers, std::forward<Handler>(handler))
             : socket_.async_write_some(buffers, std::forward<Handler>(handler));
    }

    /// WebSocket's own closing handshake has already marked the end of the data, so TLS need not.
    template <class Handler>
    friend void async_teardown(beast::role_type role, Transport& transport, Handler&& handler) {
        beast::websocket::async_teardown(role, transport.socket_, std::forward<Handler>(handler));
    }

    friend void beast_close_socket(Transport& transport) { transport.Cut(); }

private:
    Socket socket_;
    std::unique_ptr<Tls> tls_;
    beast::flat_buffer unread_;
};

/// Built without message compression, which would cost every connection hundreds of kilobytes.
using WebSocket = beast::websocket::stream<Transport, false>;

}  // namespace server
