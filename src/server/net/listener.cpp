#include "server/net/listener.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <boost/asio/steady_timer.hpp>
#include <fmt/core.h>

#include "server/address_group.h"
#include "server/net/connection.h"

namespace server {
namespace {

using asio::ip::tcp;

asio::ssl::context LoadCertificate(const ListenerOptions& options) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    ErrorCode error;
    context.use_certificate_chain_file(options.tlsCertificate, error);
    if (!error) context.use_private_key_file(options.tlsKey, asio::ssl::context::pem, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}: {}",
                                             options.tlsCertificate, options.tlsKey, error.message()));
    }
    return context;
}

/// A socket that takes both families shows IPv4 clients in IPv6 form.
asio::ip::address Unmapped(const asio::ip::address& address) {
    if (!address.is_v6() || !address.to_v6().is_v4_mapped()) return address;
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
}

/// Once only a tenth of the connections are left, an address that holds this many gets no more: enough for two games
/// of two connections each and a browser that loads the phone build, so that a household still plays. The rest are
/// for the addresses that have few or none.
constexpr std::size_t kHouseholdConnections = 8;
constexpr std::size_t kReserveDivisor = 10;

/// Threads for handshakes: a quarter of the cores, and two at least, so that one long handshake does not hold up all
/// the others. They yield to the network thread, so a storm of handshakes never takes its core.
std::size_t HandshakeThreads() {
    constexpr std::size_t kLeast = 2;
    constexpr std::size_t kCoresEach = 4;
    return std::max<std::size_t>(kLeast, std::thread::hardware_concurrency() / kCoresEach);
}

}  // namespace

class Listener::Loop {
public:
    Loop(const ListenerOptions& options, Log log) : options_(options) {
        site.log = std::move(log);
        site.origins = Origins(options.origins);
        site.queuedBytesPerAddress = options.queuedBytesPerAddress;
        if (!options.tlsCertificate.empty()) {
            site.tls = LoadCertificate(options);
            site.handshakes.emplace(HandshakeThreads());
        }
        Bind(options.address);
    }

    void Start() {
        Tick();
        thread_ = std::thread([this] { Run(); });
    }

    void Stop() {
        if (!thread_.joinable()) return;
        asio::post(io, [this] {
            acceptor_.close();
            ticker_.cancel();
            ForEachConnection([](Connection& connection) { connection.Cut(); });
        });
        thread_.join();
        // The steps that still wait for a worker hold connections, whose sockets must go before `io`.
        if (site.handshakes) site.handshakes->Stop();
    }

    // Destroying `io` destroys the connections that its handlers still hold, and those refer to `site`.
    Site site;
    asio::io_context io{1};
    std::uint16_t port = 0;

private:
    using Connections = std::vector<std::weak_ptr<Connection>>;

    /// The connections of one address group, and how fast it opens them.
    struct Group {
        Group(TokenBucket::Rate rate, Clock::time_point now) : newConnections(rate, now) {}

        Connections connections;
        TokenBucket newConnections;
        std::shared_ptr<AddressTally> tally = std::make_shared<AddressTally>();
    };

    void Bind(const protocol::HostPort& address) try {
        const tcp::endpoint local = *tcp::resolver(io).resolve(address.host, std::to_string(address.port), {}).begin();
        acceptor_.open(local.protocol());
        acceptor_.set_option(asio::socket_base::reuse_address(true));
        acceptor_.bind(local);
        acceptor_.listen();
        port = acceptor_.local_endpoint().port();
    } catch (const boost::system::system_error& error) {
        const std::string why = fmt::format("cannot listen on {}: {}", address.ToString(), error.code().message());
        if (error.code() == asio::error::address_in_use) throw AddressInUse(why);
        throw std::runtime_error(why);
    }

    void Run() {
        while (!io.stopped()) {
            try {
                io.run();
            } catch (const std::exception& error) {
                site.log(fmt::format("unexpected error: {}", error.what()));
            }
        }
    }

    // After a failure, such as running out of descriptors, the next tick tries again; trying at once would spin.
    void Accept() {
        accepting_ = true;
        acceptor_.async_accept([this](ErrorCode error, Transport::Socket socket) {
            accepting_ = false;
            if (error || !acceptor_.is_open()) return;
            Accept();
            Admit(std::move(socket));
        });
    }

    void Admit(Transport::Socket socket) {
        ErrorCode error;
        const asio::ip::address from = Unmapped(socket.remote_endpoint(error).address());
        if (error || connectionCount_ >= options_.connections) return;
        const Clock::time_point now = Clock::now();
        Group& group =
            groups_.try_emplace(AddressGroup(from.to_string()), options_.newConnectionsPerAddress, now).first->second;
        if (group.connections.size() >= Share()) ForgetEnded(group.connections);
        if (group.connections.size() >= Share() || !group.newConnections.Take(now)) return;

        const auto connection = std::make_shared<Connection>(std::move(socket), from, group.tally, site);
        group.connections.push_back(connection);
        ++connectionCount_;
        connection->Start();
    }

    /// The most connections that one address group may hold now. It shrinks as the server fills, so that a newcomer
    /// always finds room.
    std::size_t Share() const {
        const bool roomy = options_.connections - connectionCount_ > options_.connections / kReserveDivisor;
        return roomy ? options_.connectionsPerAddress : std::min(options_.connectionsPerAddress, kHouseholdConnections);
    }

    void Tick() {
        if (!acceptor_.is_open()) return;
        ticker_.expires_after(Endpoint::kTickInterval);
        ticker_.async_wait([this](ErrorCode) { Tick(); });
        if (!accepting_) Accept();

        const Clock::time_point now = Clock::now();
        for (auto& [name, group] : groups_) ForgetEnded(group.connections);
        // A group is remembered while it is short of new connections, or leaving would refill them.
        std::erase_if(groups_, [now](const auto& entry) {
            return entry.second.connections.empty() && entry.second.newConnections.IsFull(now);
        });
        ForEachConnection([now](Connection& connection) { connection.CheckDeadline(now); });
        for (const auto& [path, endpoint] : site.endpoints) endpoint->OnTick(now);
    }

    void ForgetEnded(Connections& connections) {
        connectionCount_ -= std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
    }

    void ForEachConnection(const std::function<void(Connection&)>& visit) {
        for (const auto& [name, group] : groups_) {
            for (const auto& entry : group.connections) {
                if (const auto connection = entry.lock()) visit(*connection);
            }
        }
    }

    const ListenerOptions options_;
    asio::basic_socket_acceptor<tcp, Transport::executor_type> acceptor_{io};
    asio::steady_timer ticker_{io};
    std::map<std::string, Group> groups_;
    std::size_t connectionCount_ = 0;
    bool accepting_ = false;
    std::thread thread_;
};

Listener::Listener(const ListenerOptions& options, Log log) : loop_(std::make_unique<Loop>(options, std::move(log))) {}

Listener::~Listener() {
    Stop();
}

void Listener::Mount(std::string path, Endpoint& endpoint) {
    loop_->site.endpoints[std::move(path)] = &endpoint;
}

void Listener::Start(HttpHandler pages) {
    loop_->site.pages = std::move(pages);
    loop_->Start();
}

void Listener::Stop() {
    loop_->Stop();
}

void Listener::Post(std::function<void()> task) {
    asio::post(loop_->io, std::move(task));
}

void Listener::After(Clock::duration delay, std::function<void()> task) {
    const auto timer = std::make_shared<asio::steady_timer>(loop_->io, delay);
    timer->async_wait([timer, task = std::move(task)](ErrorCode) { task(); });
}

std::uint16_t Listener::port() const {
    return loop_->port;
}

}  // namespace server
