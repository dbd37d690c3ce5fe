#pragma once

#include <deque>
#include <map>
#include <optional>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/beast/http.hpp>

#include "server/endpoint.h"
#include "server/log.h"
#include "server/net/door.h"
#include "server/net/door_lane.h"
#include "server/net/handshake_workers.h"
#include "server/net/origins.h"
#include "server/net/transport.h"
#include "server/token_bucket.h"
#include "server/web/http.h"

namespace server {

/// What a listener offers to its connections.
struct Site {
    std::map<std::string, Endpoint*, std::less<>> endpoints;
    HttpHandler pages;
    std::optional<asio::ssl::context> tls;
    std::optional<HandshakeWorkers> handshakes;  ///< With TLS.
    DoorLane* door = nullptr;                    ///< Where a connection's work waits until it is a peer.
    Origins origins;
    Log log;
    std::size_t queuedBytesPerAddress = 0;
    std::size_t queuedBytesPerBlock = 0;
    std::size_t queuedBytes = 0;  ///< For all connections together.
    /// Drops the connections that hold the most of what the crowd, a block or the whole server, has yet to send,
    /// until it is back within the bound.
    std::function<void(const Tally& crowd, std::size_t bound)> shed;
};

/// One client: HTTP requests, one after another, until one of them turns it into an endpoint's peer. Its pending
/// operations keep it alive. Network thread only, its end too; until it is a peer, its work waits in the door's lane
/// there.
class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(Transport::Socket socket, const asio::ip::address& from, Door::Admission admission, Site& site);
    ~Connection();

    void Start();

    /// Ends the connection without a goodbye. Its endpoint hears of it later.
    void Cut();

    /// Cuts the connection, and says why in the log.
    void Drop(std::string_view why);

    /// Cuts the connection, and calls off its goodbye if that is under way. Not from within its own operations, which
    /// include the control callback.
    void Abandon();

    /// Cuts the connection when what it is waiting for has taken too long.
    void CheckDeadline(Clock::time_point now);

    /// What it has yet to send.
    std::size_t queuedBytes() const { return outputBytes_; }
    const Door::Admission& admission() const { return admission_; }

    void Send(SharedMessage message) override;
    void Close(std::string_view reason) override;
    const std::string& address() const override { return address_; }
    bool confidential() const override { return confidential_; }

private:
    /// What only the HTTP stage needs; a peer does not carry it around.
    struct Exchange {
        beast::http::request_parser<beast::http::string_body> parser;
        beast::http::response<beast::http::span_body<const char>> response;
        std::shared_ptr<const std::string> body;
    };

    /// Closing: the goodbye waits for what is queued. Leaving: it is under way, and reads what comes until the
    /// client's goodbye.
    enum class Stage { Http, Open, Closing, Leaving, Ended };

    /// A hold on the connection for another thread to carry. Wherever its last copy goes, the connection is let go on
    /// the network thread, since its end changes the door's counts.
    std::shared_ptr<Connection> HeldAway();

    void ReadRequest();
    void Route();
    bool FromAllowedPage();
    void Respond(HttpResponse response);
    void Upgrade(Endpoint& endpoint);
    void ReadMessage();
    void OnMessage(ErrorCode error);
    /// After the endpoint has been called: reads on, or leaves the rest to the goodbye or to the end.
    void GoOn();
    void WriteNext();
    /// Cuts the connection, and tells the endpoint of the end once nothing is left to read.
    void End();
    void CallEndpoint(const std::function<void()>& call);

    Site& site_;
    WebSocket socket_;
    const std::string address_;
    Door::Admission admission_;
    const bool confidential_;
    const FairLine::Executor door_;
    Stage stage_ = Stage::Http;
    Clock::time_point deadline_;
    beast::flat_buffer input_;
    std::unique_ptr<Exchange> exchange_;

    Endpoint* endpoint_ = nullptr;  ///< Until it has been told of the end.
    bool reading_ = false;
    asio::cancellation_signal readCancel_;
    asio::cancellation_signal goodbyeCancel_;
    EndpointLimits limits_;
    std::optional<TokenBucket> messageRate_;
    std::deque<SharedMessage> output_;  ///< The first is being written.
    std::size_t outputBytes_ = 0;
    std::string closeReason_;
};

}  // namespace server
