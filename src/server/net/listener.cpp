#include "server/net/listener.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <boost/asio/steady_timer.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "server/net/connection.h"
#include "server/net/door.h"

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

/// A bound on unsent bytes that is passed is cleared by this part of it at once, so that the next few messages do not
/// each go looking for the connections that hold the most.
constexpr std::size_t kShedDivisor = 16;

/// After the unsent bytes have reached this much, and then fallen to a quarter of what they reached, the allocator is
/// asked to give back the pages that it keeps for later: a burst would otherwise hold a small machine's memory.
constexpr std::size_t kTrimAfterQueuedBytes = 16 * 1024 * 1024;
constexpr std::size_t kTrimDivisor = 4;
/// The same each time this many connections have gone since the most there were: each held buffers of its own. While
/// the allocator gives memory back, whatever else needs its heap waits, so a crowd that leaves is given back in steps.
constexpr std::size_t kTrimAfterConnectionsGone = 128;
/// Buffers this large are mapped each on its own, so that they go back to the system as soon as they are freed. TLS
/// takes six of 17 KiB for each connection, a hundred megabytes for a thousand connections, and in the allocator's
/// heaps giving them back would hold up the network thread for as long as a hundred milliseconds.
constexpr int kMappedBytes = 16 * 1024;

/// Besides its connections, a server holds descriptors for its database, its logs and its own workings.
constexpr std::size_t kOtherDescriptors = 64;

/// The kernel makes a process's table of descriptors larger as it needs to, and in a process of many threads each time
/// it does, it waits until every core has been through a quiet point: tens of milliseconds, in which the network thread
/// would stand still in an accept while a crowd arrives. The table never shrinks, so it is made large enough for every
/// connection at once, before any crowd.
void ReserveDescriptors(std::size_t connections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == 0) return;
    const int any = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (any < 0) return;
    const auto highest = std::min<rlim_t>(connections + kOtherDescriptors, limit.rlim_cur - 1);
    const int reserved = fcntl(any, F_DUPFD_CLOEXEC, static_cast<int>(highest));
    if (reserved >= 0) close(reserved);
    close(any);
}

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
    Loop(const ListenerOptions& options, Log log) : door(options) {
        ReserveDescriptors(options.connections);
        site.log = std::move(log);
        site.door = &lane_;
        site.origins = Origins(options.origins);
        site.queuedBytesPerAddress = options.queuedBytesPerAddress;
        site.queuedBytesPerBlock = BlockShare(options.queuedBytesPerAddress);
        site.queuedBytes = options.queuedBytes;
        site.shed = [this](const Tally& crowd, std::size_t bound) { Shed(crowd, bound); };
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
            ForEachConnection([](Connection& connection) { connection.Abandon(); });
        });
        thread_.join();
        // The steps that still wait for a worker or in the door's lane hold connections, whose sockets must go before
        // `io`. A worker's step may yet add to the lane.
        if (site.handshakes) site.handshakes->Stop();
        lane_.Stop();
    }

    // Destroying `io` destroys the connections that its handlers still hold, and those refer to `site` and `door`.
    Door door;
    Site site;
    asio::io_context io{1};
    std::uint16_t port = 0;

private:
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
        if (error) return;
        std::optional<Door::Admission> admission = door.Admit(from.to_string(), Clock::now());
        if (!admission) return;
        const auto connection = std::make_shared<Connection>(std::move(socket), from, std::move(*admission), site);
        connections_.push_back(connection);
        connection->Start();
    }

    /// Drops the connections that hold the most of what the crowd has yet to send, until it is well within its bound.
    void Shed(const Tally& crowd, std::size_t bound) {
        std::vector<std::shared_ptr<Connection>> holders;
        for (const auto& entry : connections_) {
            const auto connection = entry.lock();
            if (!connection || connection->queuedBytes() == 0) continue;
            const Door::Admission& admission = connection->admission();
            if (&admission.server() == &crowd || &admission.block() == &crowd) holders.push_back(connection);
        }
        std::sort(holders.begin(), holders.end(),
                  [](const auto& a, const auto& b) { return a->queuedBytes() > b->queuedBytes(); });
        const std::size_t target = bound - bound / kShedDivisor;
        const bool whole = &crowd == &door.server();
        for (const auto& holder : holders) {
            if (crowd.queuedBytes <= target) break;
            holder->Drop(whole ? "the server has too much to send" : "its block of addresses reads too slowly");
        }
    }

    /// Gives the allocator's spare pages back after a burst of unsent bytes, once it has gone, or as a crowd of
    /// connections goes.
    void GiveBackMemory() {
        Tally& all = door.server();
        mostConnections_ = std::max(mostConnections_, connections_.size());
        const bool bytesGone =
            all.mostQueuedBytes >= kTrimAfterQueuedBytes && all.queuedBytes <= all.mostQueuedBytes / kTrimDivisor;
        const bool crowdGone = connections_.size() + kTrimAfterConnectionsGone <= mostConnections_;
        // Giving back takes milliseconds, which no room should wait for, so it has a thread of its own. While that
        // is still at it, the next time waits for a later tick.
        if ((!bytesGone && !crowdGone) || trimming_) return;
        all.mostQueuedBytes = all.queuedBytes;
        mostConnections_ = connections_.size();
#ifdef __GLIBC__
        trimming_ = true;
        if (trimmer_.joinable()) trimmer_.join();
        trimmer_ = std::jthread([this] {
            malloc_trim(0);
            trimming_ = false;
        });
#endif
    }

    void Tick() {
        if (!acceptor_.is_open()) return;
        ticker_.expires_after(Endpoint::kTickInterval);
        ticker_.async_wait([this](ErrorCode) { Tick(); });
        if (!accepting_) Accept();

        const Clock::time_point now = Clock::now();
        std::erase_if(connections_, [](const auto& connection) { return connection.expired(); });
        // A crowd that has gone leaves no room for itself behind.
        if (connections_.size() < connections_.capacity() / 4) connections_.shrink_to_fit();
        door.Tidy(now);
        ForEachConnection([now](Connection& connection) { connection.CheckDeadline(now); });
        for (const auto& [path, endpoint] : site.endpoints) endpoint->OnTick(now);
        GiveBackMemory();
    }

    void ForEachConnection(const std::function<void(Connection&)>& visit) {
        for (const auto& entry : connections_) {
            if (const auto connection = entry.lock()) visit(*connection);
        }
    }

    DoorLane lane_{io};  ///< Ends before `io`, and with it the connections that it holds.
    asio::basic_socket_acceptor<tcp, Transport::executor_type> acceptor_{io};
    asio::steady_timer ticker_{io};
    std::vector<std::weak_ptr<Connection>> connections_;  ///< Those that have ended go at the next tick.
    std::size_t mostConnections_ = 0;  ///< The most there have been at a tick since the memory was last given back.
    bool accepting_ = false;
    std::thread thread_;
    std::atomic<bool> trimming_ = false;
    std::jthread trimmer_;
};

void GiveLargeBuffersPagesOfTheirOwn() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedBytes);
#endif
}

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
