#include "server/net/connection.h"

#include <fmt/core.h>

namespace server {
namespace {

namespace http = beast::http;
namespace websocket = beast::websocket;

constexpr std::chrono::seconds kRequestTime{15};
constexpr std::chrono::seconds kDownloadTime{300};
constexpr std::chrono::seconds kGoodbyeTime{3};
constexpr std::uint32_t kHeaderBytes = 8 * 1024;
constexpr std::uint64_t kBodyBytes = 4 * 1024;

/// Left to itself the kernel buffers megabytes for a client that does not read, and hides it from the queue's limit.
constexpr int kPeerKernelBufferBytes = 64 * 1024;

}  // namespace

Connection::Connection(Transport::Socket socket, const asio::ip::address& from, Door::Admission admission, Site& site)
    : site_(site),
      socket_(std::move(socket)),
      address_(from.to_string()),
      admission_(std::move(admission)),
      confidential_(site.tls || from.is_loopback()),
      door_(site.door->For(address_)),
      deadline_(Clock::now() + kRequestTime) {}

Connection::~Connection() {
    admission_.Unqueue(outputBytes_);
}

void Connection::Start() {
    ErrorCode ignored;
    socket_.next_layer().socket().set_option(asio::ip::tcp::no_delay(true), ignored);
    if (!site_.tls) return ReadRequest();
    // Its public-key work would hold up every room for milliseconds, so the handshake is made on the workers, and
    // the connection comes back to the network thread once it is done. Until then nothing here touches the TLS stream.
    const auto done = [self = HeldAway()](ErrorCode error) {
        self->door_.execute([self, error] {
            if (!error) self->ReadRequest();
        });
    };
    socket_.next_layer()
        .Encrypt(*site_.tls, door_)
        .async_handshake(asio::ssl::stream_base::server,
                         asio::bind_executor(site_.handshakes->For(address_), std::move(done)));
}

std::shared_ptr<Connection> Connection::HeldAway() {
    // Once the network thread has ended, what is posted is let go where `io` is destroyed.
    auto letGo = [self = shared_from_this(), home = socket_.get_executor()](Connection*) mutable {
        if (home.running_in_this_thread()) return self.reset();
        asio::post(home, [self = std::move(self)] {});
    };
    return {this, std::move(letGo)};
}

void Connection::Cut() {
    stage_ = Stage::Ended;
    // What is queued will never be sent, so it stops counting against the address at once, and all but what is being
    // written is freed.
    admission_.Unqueue(std::exchange(outputBytes_, 0));
    output_.resize(std::min<std::size_t>(output_.size(), 1));
    socket_.next_layer().Cut();
}

// A goodbye that is under way has its closing handshake pending, and perhaps a read. Cutting the socket does not end
// them when each waits for the other, so they are called off.
void Connection::Abandon() {
    if (stage_ == Stage::Leaving) {
        goodbyeCancel_.emit(asio::cancellation_type::terminal);
        if (reading_) readCancel_.emit(asio::cancellation_type::terminal);
    }
    Cut();
}

void Connection::CheckDeadline(Clock::time_point now) {
    if (now <= deadline_) return;
    stage_ == Stage::Open ? Drop("silent for too long") : Abandon();
}

void Connection::ReadRequest() {
    deadline_ = Clock::now() + kRequestTime;
    exchange_ = std::make_unique<Exchange>();
    exchange_->parser.header_limit(kHeaderBytes);
    exchange_->parser.body_limit(kBodyBytes);
    http::async_read(socket_.next_layer(), input_, exchange_->parser,
                     asio::bind_executor(door_, [self = shared_from_this()](ErrorCode error, std::size_t) {
                         if (!error) self->Route();
                     }));
}

void Connection::Route() {
    const auto& request = exchange_->parser.get();
    // A WebSocket is paid for as a new connection. Any other request is charged to the address, and past its allowance
    // the connection ends, so that a flood costs no more than the door lets it open.
    if (!websocket::is_upgrade(request) && !admission_.TakeRequest(Clock::now())) {
        HttpResponse refusal = HttpResponse::Text(429, "Too many requests");
        refusal.headers.emplace_back("Connection", "close");
        return Respond(std::move(refusal));
    }
    const std::string_view target = request.target();
    const std::size_t queryMark = std::min(target.find('?'), target.size());
    const std::optional<std::string> path = DecodePercent(target.substr(0, queryMark));
    if (!path) return Respond(HttpResponse::Text(400, "Bad request"));

    if (websocket::is_upgrade(request)) {
        if (!FromAllowedPage()) return Respond(HttpResponse::Text(403, "Forbidden"));
        const auto found = site_.endpoints.find(*path);
        return found == site_.endpoints.end() ? Respond(HttpResponse::Text(404, "Not found")) : Upgrade(*found->second);
    }
    const bool post = request.method() == http::verb::post;
    if (!post && request.method() != http::verb::get && request.method() != http::verb::head) {
        return Respond(HttpResponse::Text(405, "Method not allowed"));
    }
    site_.pages({.method = post ? HttpRequest::Method::Post : HttpRequest::Method::Get,
                 .path = *path,
                 .query = std::string(target.substr(std::min(queryMark + 1, target.size()))),
                 .body = request.body(),
                 .ifNoneMatch = request[http::field::if_none_match],
                 .acceptsGzip = http::ext_list(request[http::field::accept_encoding]).exists("gzip"),
                 .address = address_,
                 .confidential = confidential_},
                [self = HeldAway()](HttpResponse response) {
                    self->door_.execute([self, response = std::move(response)] { self->Respond(response); });
                });
}

// Games name no page. A browser names the one whose script asks, and that may be any page the player has opened.
bool Connection::FromAllowedPage() {
    const auto& request = exchange_->parser.get();
    const auto origin = request.find(http::field::origin);
    if (origin == request.end()) return true;
    ErrorCode error;
    const auto local = socket_.next_layer().socket().local_endpoint(error);
    return !error && site_.origins.Admits(origin->value(), local, site_.tls.has_value(), request[http::field::host]);
}

void Connection::Respond(HttpResponse answer) {
    const auto& request = exchange_->parser.get();
    auto& response = exchange_->response;
    response.version(request.version());
    response.result(answer.status);
    // A refused upgrade ends its connection, which is no use to the client, so that a flood of them is metered too.
    response.keep_alive(request.keep_alive() && !websocket::is_upgrade(request));
    response.set("X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    if (const auto& body = exchange_->body = std::move(answer.body)) {
        response.content_length(body->size());
        if (request.method() != http::verb::head) response.body() = {body->data(), body->size()};
    }

    deadline_ = Clock::now() + kDownloadTime;
    http::async_write(socket_.next_layer(), response,
                      asio::bind_executor(door_, [self = shared_from_this()](ErrorCode error, std::size_t) {
                          if (!error && self->exchange_->response.keep_alive()) self->ReadRequest();
                      }));
}

void Connection::Upgrade(Endpoint& endpoint) {
    endpoint_ = &endpoint;
    limits_ = endpoint.limits();
    messageRate_.emplace(TokenBucket::Rate{limits_.messagesPerSecond, limits_.messageBurst}, Clock::now());
    ErrorCode ignored;
    socket_.next_layer().socket().set_option(asio::socket_base::send_buffer_size(kPeerKernelBufferBytes), ignored);
    socket_.binary(true);
    socket_.auto_fragment(false);
    socket_.read_message_max(limits_.messageBytes);
    socket_.control_callback([this](websocket::frame_type, beast::string_view) {
        if (!messageRate_->Take(Clock::now())) Drop("too many messages");
    });
    // Once accepted, the connection's work no longer waits in the door's lane.
    socket_.async_accept(exchange_->parser.get(),
                         asio::bind_executor(door_, [self = shared_from_this()](ErrorCode error) {
                             if (error || self->stage_ == Stage::Ended) return;
                             self->exchange_.reset();
                             self->socket_.next_layer().Unread(self->input_.data());
                             self->input_ = {};
                             self->stage_ = Stage::Open;
                             self->deadline_ = Clock::now() + self->limits_.silence;
                             self->CallEndpoint([&] { self->endpoint_->OnOpen(*self); });
                             self->GoOn();
                         }));
}

// While the connection is open a read is always pending, and its failure tells the endpoint of the end. The goodbye
// starts beside it, so that a silent client still gets it after what is queued; no read starts after it. When a frame
// that the read cannot take arrives while the goodbye is being written, though, the read and the library's closing
// handshake each hold one of the stream's two locks while one waits for the other: the goodbye's deadline calls both
// off.
void Connection::ReadMessage() {
    input_.clear();
    reading_ = true;
    socket_.async_read(input_, asio::bind_cancellation_slot(readCancel_.slot(),
                                                            [self = shared_from_this()](ErrorCode error, std::size_t) {
                                                                self->OnMessage(error);
                                                            }));
}

void Connection::OnMessage(ErrorCode error) {
    reading_ = false;
    if (error || stage_ == Stage::Ended) return End();
    const Clock::time_point now = Clock::now();
    if (!messageRate_->Take(now)) Drop("too many messages");
    if (!socket_.got_binary()) Close("messages must be binary");
    if (stage_ == Stage::Open) {
        deadline_ = now + limits_.silence;
        CallEndpoint([this] {
            endpoint_->OnMessage(*this, {static_cast<char*>(input_.data().data()), input_.size()});
        });
    }
    GoOn();
}

void Connection::GoOn() {
    if (stage_ == Stage::Open) return ReadMessage();
    if (stage_ == Stage::Ended) return End();
}

void Connection::Send(SharedMessage message) {
    if (stage_ != Stage::Open) return;
    outputBytes_ += message->size();
    admission_.Queue(message->size());
    if (outputBytes_ > limits_.sendQueueBytes) return Drop("reads too slowly");
    if (admission_.group().queuedBytes > site_.queuedBytesPerAddress) return Drop("its address reads too slowly");
    output_.push_back(std::move(message));
    // Past a shared bound, those that hold the most go, and that may be this one.
    if (admission_.block().queuedBytes > site_.queuedBytesPerBlock) {
        site_.shed(admission_.block(), site_.queuedBytesPerBlock);
    }
    if (admission_.server().queuedBytes > site_.queuedBytes) site_.shed(admission_.server(), site_.queuedBytes);
    if (stage_ == Stage::Ended) return;
    if (output_.size() == 1) WriteNext();
}

void Connection::Close(std::string_view reason) {
    if (stage_ != Stage::Open) return;
    stage_ = Stage::Closing;
    deadline_ = Clock::now() + kGoodbyeTime;
    closeReason_ = reason.substr(0, websocket::reason_string::static_capacity);
    if (output_.empty()) WriteNext();
}

void Connection::WriteNext() {
    if (!output_.empty()) {
        socket_.async_write(asio::buffer(*output_.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error || self->stage_ == Stage::Ended) return self->End();
            self->outputBytes_ -= self->output_.front()->size();
            self->admission_.Unqueue(self->output_.front()->size());
            self->output_.pop_front();
            self->WriteNext();
        });
    } else if (stage_ == Stage::Closing) {
        stage_ = Stage::Leaving;
        socket_.async_close({websocket::close_code::policy_error, closeReason_},
                            asio::bind_cancellation_slot(goodbyeCancel_.slot(),
                                                         [self = shared_from_this()](ErrorCode) { self->End(); }));
    }
}

void Connection::Drop(std::string_view why) {
    if (stage_ == Stage::Open) site_.log(fmt::format("dropped {}: {}", address_, why));
    Cut();
}

void Connection::End() {
    Cut();
    if (reading_ || !endpoint_) return;
    CallEndpoint([endpoint = std::exchange(endpoint_, nullptr), this] { endpoint->OnClose(*this); });
}

void Connection::CallEndpoint(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        site_.log(fmt::format("failed to serve {}: {}", address_, error.what()));
        Close("internal error");
    }
}

}  // namespace server
