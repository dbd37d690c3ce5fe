/*
 * Runs WebSocket clients on one network thread and hands their events to the game's thread. A
 * NativeSocket is the game's handle: it posts its calls to the io_context, where a Link carries
 * them out, and polls the Link's Inbox for the results. A Link resolves, connects, encrypts if the
 * address asks for it, and upgrades, after which one read is kept pending and queued messages are
 * written one at a time. Failures, timeouts and orderly closings end in Link::End. Since a single
 * thread runs the handlers, only the Inbox needs a lock.
 */
#include "app/native/native_network.h"

#include <deque>
#include <future>
#include <mutex>

#include <boost/asio/connect.hpp>
#include <boost/asio/steady_timer.hpp>

#include "protocol/server_url.h"
#include "server/net/transport.h"

namespace app {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using engine::SocketEvent;
using server::ErrorCode;

constexpr std::chrono::seconds kOpeningTime{15};
constexpr std::chrono::seconds kClosingTime{2};
// Shorter than the closing time, so leaving the game does not wait the full two seconds for a slow
// server.
constexpr std::chrono::milliseconds kExitTime{500};
constexpr std::size_t kMessageBytes = 1024 * 1024;
constexpr std::size_t kBacklogBytes = 16 * 1024 * 1024;  ///< In each direction.

/// Loaded on first use, because reading the system's certificates takes a noticeable time.
class TrustStore {
public:
    asio::ssl::context& context() {
        // Called only from Link::Encrypt on the network thread, so there is no race to create the
        // context. Later links share it.
        if (!context_) {
            context_.emplace(asio::ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(context_->native_handle(), TLS1_2_VERSION);
            context_->set_verify_mode(asio::ssl::verify_peer);
            context_->set_default_verify_paths();
        }
        return *context_;
    }

private:
    std::optional<asio::ssl::context> context_;
};

/// Carries events from the network thread to the game's.
class Inbox {
public:
    /// False when the game has fallen too far behind.
    bool Put(SocketEvent event) {
        const std::lock_guard lock(mutex_);
        // Counted before the move empties the event. An event beyond the limit is still queued, so
        // the Closed event that follows an overflow gets through as well.
        bytes_ += Cost(event);
        events_.push_back(std::move(event));
        return bytes_ <= kBacklogBytes;
    }

    std::optional<SocketEvent> Take() {
        const std::lock_guard lock(mutex_);
        if (events_.empty()) return std::nullopt;
        SocketEvent event = std::move(events_.front());
        events_.pop_front();
        bytes_ -= Cost(event);
        return event;
    }

private:
    // The size of the event itself counts too, so a flood of empty messages also reaches the
    // limit.
    static std::size_t Cost(const SocketEvent& event) { return sizeof event + event.data.size(); }

    std::mutex mutex_;
    std::deque<SocketEvent> events_;
    std::size_t bytes_ = 0;
};

/// A socket's side on the network thread. Only the inbox may be touched from elsewhere.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(asio::io_context& io, TrustStore& trust, const asio::ip::address& from)
        : trust_(trust), from_(from), resolver_(io), timer_(io), socket_(server::Transport::Socket(io)) {}

    void Open(const std::string& url) {
        const auto parsed = protocol::ServerUrl::Parse(url);
        if (!parsed) return End("not a ws:// or wss:// address: " + url);
        url_ = *parsed;
        // One limit for the whole opening, from the name lookup to the WebSocket handshake.
        EndAfter(kOpeningTime);
        resolver_.async_resolve(url_.address.host, std::to_string(url_.address.port), tcp::resolver::flags(),
                                [self = shared_from_this()](ErrorCode error, tcp::resolver::results_type found) {
                                    if (self->GoesOn(error)) self->Connect(found);
                                });
    }

    void Send(std::string message) {
        if (ended_) return;
        outputBytes_ += message.size();
        if (outputBytes_ > kBacklogBytes) return End("the server takes no more messages");
        output_.push_back(std::move(message));
        // Only one write may be under way. If others were queued already, the handler of the
        // running write reaches this message; before the socket is open, OnOpened starts the
        // queue.
        if (open_ && output_.size() == 1) WriteNext();
    }

    void Close() {
        closing_ = true;
        // With nothing to send there is no reason to finish an opening. Messages queued before the
        // opening still get the closing time to connect and go out.
        if (ended_ || (!open_ && output_.empty())) return End("closed");
        EndAfter(kClosingTime);
        // Starts the closing handshake at once. With messages left, WriteNext gets there by itself
        // after the last of them.
        if (output_.empty()) WriteNext();
    }

    Inbox inbox;

private:
    server::Transport& transport() { return socket_.next_layer(); }

    /// A completion handler that takes the next step, unless the last one failed.
    auto Then(void (Link::*step)()) {
        // The handler owns a share of the Link, which therefore lives until its last pending
        // operation is done, even after the NativeSocket is gone. The extra arguments that some
        // operations pass are ignored.
        return [self = shared_from_this(), step](ErrorCode error, auto&&...) {
            if (self->GoesOn(error)) (*self.*step)();
        };
    }

    void Connect(const tcp::resolver::results_type& addresses) {
        const auto next = Then(url_.secure ? &Link::Encrypt : &Link::Upgrade);
        // Tries the resolved addresses in turn. With a local address given, the socket has to be
        // opened and bound before it connects, and just the first resolved address is tried.
        if (from_.is_unspecified()) return asio::async_connect(transport().socket(), addresses, next);
        const tcp::endpoint server = *addresses.begin();
        ErrorCode error;
        transport().socket().open(server.protocol(), error);
        // Port 0 lets the system pick the local port.
        if (!error) transport().socket().bind({from_, 0}, error);
        if (error) return End("cannot connect from " + from_.to_string() + ": " + error.message());
        transport().socket().async_connect(server, next);
    }

    void Encrypt() {
        server::Transport::Tls& tls = transport().Encrypt(trust_.context());
        const std::string& host = url_.address.host;
        X509_VERIFY_PARAM* expected = SSL_get0_param(tls.native_handle());
        // The first call accepts only a literal IP address. For a host name it fails, and the name
        // is then set both for the certificate check and for the server name sent in the
        // handshake, which may not be an IP address.
        const bool named = X509_VERIFY_PARAM_set1_ip_asc(expected, host.c_str()) ||
                           (X509_VERIFY_PARAM_set1_host(expected, host.c_str(), host.size()) &&
                            SSL_set_tlsext_host_name(tls.native_handle(), host.c_str()));
        if (!named) return End("no certificate can name " + host);
        tls.async_handshake(asio::ssl::stream_base::client, Then(&Link::Upgrade));
    }

    void Upgrade() {
        ErrorCode ignored;
        // Small messages go out without waiting to be merged with later ones. A failure here costs
        // only some delay, so it is ignored.
        transport().socket().set_option(tcp::no_delay(true), ignored);
        socket_.binary(true);
        // A longer message makes the read fail, which ends the link.
        socket_.read_message_max(kMessageBytes);
        socket_.async_handshake(url_.address.ToString(), url_.path, Then(&Link::OnOpened));
    }

    void OnOpened() {
        open_ = true;
        // If Close came during the opening, the timer already measures the closing time and has to
        // go on running.
        if (!closing_) timer_.cancel();
        inbox.Put({SocketEvent::Kind::Opened});
        Read();
        WriteNext();
    }

    void Read() {
        // async_read appends to the buffer, so the previous message would otherwise be delivered
        // again in front of the next.
        input_.clear();
        socket_.async_read(input_, Then(&Link::OnRead));
    }

    void OnRead() {
        const bool room = inbox.Put({SocketEvent::Kind::Message, boost::beast::buffers_to_string(input_.data())});
        // No further read is started once the game falls behind. The message that went over the
        // limit is still delivered, followed by the Closed event.
        room ? Read() : End("too many messages were left unread");
    }

    void WriteNext() {
        if (output_.empty()) {
            if (closing_) socket_.async_close(websocket::close_code::normal, Then(&Link::OnClosed));
            return;
        }
        // When a write fails so does the pending read, which first delivers what has arrived and then tells why.
        socket_.async_write(asio::buffer(output_.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return;
            // The message leaves the queue only now, because the write used its bytes in place.
            // Messages added at the back of a deque meanwhile do not move it.
            self->outputBytes_ -= self->output_.front().size();
            self->output_.pop_front();
            self->WriteNext();
        });
    }

    void OnClosed() { End("closed"); }

    void EndAfter(std::chrono::seconds time) {
        // A new time cancels the earlier wait, whose handler then gets an error and does nothing.
        // A Close 5 s into the opening thus leaves 2 s, not the remaining 10.
        timer_.expires_after(time);
        timer_.async_wait([self = shared_from_this()](ErrorCode cancelled) {
            if (!cancelled) self->End("timed out");
        });
    }

    bool GoesOn(ErrorCode error) {
        const auto& given = socket_.reason().reason;
        // A reason that the server gave in its close frame tells more than the error code, so it
        // is preferred.
        if (error) End(given.empty() ? error.message() : std::string(given.data(), given.size()));
        // Also false after a success if the link has ended meanwhile, for instance by a timeout,
        // so a late completion starts nothing new.
        return !ended_;
    }

    void End(std::string why) {
        // The first reason wins. Later failures of operations that were cut short add no second
        // Closed event, which stays the last event of the socket.
        if (std::exchange(ended_, true)) return;
        resolver_.cancel();
        timer_.cancel();
        transport().Cut();
        inbox.Put({SocketEvent::Kind::Closed, std::move(why)});
    }

    TrustStore& trust_;
    const asio::ip::address from_;
    tcp::resolver resolver_;
    asio::steady_timer timer_;
    server::WebSocket socket_;
    protocol::ServerUrl url_;
    boost::beast::flat_buffer input_;
    std::deque<std::string> output_;  ///< Once open, the first is being written.
    std::size_t outputBytes_ = 0;
    bool open_ = false;
    bool closing_ = false;
    bool ended_ = false;
};

// The game's handle to a Link. Handlers run in the order they are posted, so Open comes first,
// then the messages as sent, then Close.
class NativeSocket final : public engine::Socket {
public:
    NativeSocket(asio::io_context& io, TrustStore& trust, const asio::ip::address& from, const std::string& url)
        : io_(io), link_(std::make_shared<Link>(io, trust, from)) {
        asio::post(io_, [link = link_, url] { link->Open(url); });
    }

    ~NativeSocket() override {
        // Does not wait. The handler takes over the handle's share of the Link, which finishes
        // sending and closing on the network thread.
        asio::post(io_, [link = std::move(link_)] { link->Close(); });
    }

    void Send(std::string_view message) override {
        // The bytes are copied, since the view may be gone by the time the handler runs.
        asio::post(io_, [link = link_, bytes = std::string(message)]() mutable { link->Send(std::move(bytes)); });
    }

    std::optional<SocketEvent> Poll() override { return link_->inbox.Take(); }

private:
    // Belongs to the network's Loop, so a socket has to be destroyed before its NativeNetwork.
    asio::io_context& io_;
    std::shared_ptr<Link> link_;
};

}  // namespace

// The order of the members matters. They are destroyed from the last up: the future waits for the
// thread, then io drops its remaining handlers and the Links they hold, and only then goes the
// trust store that those Links refer to.
struct NativeNetwork::Loop {
    asio::ip::address from;
    TrustStore trust;
    asio::io_context io{1};
    // Without it, run() would return as soon as no socket had work pending, and later posts would
    // go unheard.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    // Declared last, so that the thread starts when everything it uses exists.
    std::future<void> running = std::async(std::launch::async, [this] { io.run(); });
};

NativeNetwork::NativeNetwork(const std::string& from) : loop_(std::make_unique<Loop>()) {
    if (!from.empty()) loop_->from = asio::ip::make_address(from);
}

NativeNetwork::~NativeNetwork() {
    // From here on run() returns by itself once the remaining sockets are done. If that takes
    // longer than the exit time, stop() drops what is left, and destroying loop_ then joins the
    // thread.
    loop_->keepRunning.reset();
    loop_->running.wait_for(kExitTime);
    loop_->io.stop();
}

std::unique_ptr<engine::Socket> NativeNetwork::Connect(const std::string& url) {
    return std::make_unique<NativeSocket>(loop_->io, loop_->trust, loop_->from, url);
}

}  // namespace app
