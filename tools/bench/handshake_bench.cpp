/*
 * Measures how a server busy with TLS handshakes treats a client it already holds and clients that
 * are just arriving. For each kind of key, Measure makes a certificate, forks a server with its
 * limits per address in force, and runs phases before, during and after storms from 8 and then 32
 * addresses. A phase lasts as long as the Witness pings on the calling thread; meanwhile Newcomers
 * times connections on its own thread and the Storm's threads count handshakes. The server must be
 * forked before any of these threads start.
 */
#include "bench/handshake_bench.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <list>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <poll.h>

#include "app/native/native_network.h"
#include "app/native/temp_dir.h"
#include "bench/forked_server.h"
#include "bench/load.h"
#include "bench/percentile.h"
#include "protocol/rooms/codec.h"
#include "rig/room_packets.h"
#include "rig/tls_handshake.h"

namespace bench {
namespace {

using Milliseconds = std::vector<double>;

/// The door as shipped: per address 128 new connections at once, then 20 a second, and 128 open. The storm keeps a
/// little under the rate, so that the server's clock and this one's never disagree about a connection.
constexpr double kStormBurst = 128;
// Over ten seconds an address can start at most 128 + 195 = 323 handshakes, so most of a short
// storm's load may come from the burst.
constexpr double kStormPerSecond = 19.5;
constexpr std::size_t kStormOpen = 128;
constexpr int kStormAddressesPerThread = 2;
constexpr double kGiveUpSeconds = 15;
constexpr double kPingSeconds = 0.02;
constexpr double kNewcomerSeconds = 0.1;

/// Addresses that each open connections as fast as the door lets them, make the whole handshake and hang up, until
/// told to stop. A client's side of a handshake costs about a millisecond too, so a thread serves only a few of them.
class Storm {
public:
    Storm(const std::string& url, int firstAddress, int addresses) {
        // Eight addresses make four threads and 32 make sixteen. An odd number would leave the
        // last thread with a single address.
        for (int first = 0; first < addresses; first += kStormAddressesPerThread) {
            const int count = std::min(kStormAddressesPerThread, addresses - first);
            threads_.emplace_back([=, this](std::stop_token stop) { Run(stop, url, firstAddress + first, count); });
        }
    }

    std::atomic<int> done = 0;
    std::atomic<int> failed = 0;

private:
    struct Address {
        std::string name;
        double tokens = kStormBurst;
        double since = Now();
        std::size_t open = 0;
    };

    struct Going {
        std::unique_ptr<rig::TlsHandshake> handshake;
        // Points into the vector `sources` in Run, which is filled before the first handshake
        // starts and never grows afterwards, so the pointer stays valid.
        Address* from;
        double since;
    };

    void Run(std::stop_token stop, const std::string& url, int firstAddress, int addresses) {
        std::vector<Address> sources;
        for (int index = 0; index < addresses; ++index) {
            sources.push_back({.name = fmt::format("127.0.0.{}", firstAddress + index)});
        }
        std::list<Going> going;
        std::vector<pollfd> waiting;
        while (!stop.stop_requested()) {
            const double now = Now();
            for (Address& source : sources) {
                // Refills by the time since the last turn: 10 ms add 0.195 of a token, so a
                // drained address starts its next connection after about 51 ms. The cap keeps an
                // idle address from saving up more than one burst.
                source.tokens = std::min(kStormBurst, source.tokens + (now - source.since) * kStormPerSecond);
                source.since = now;
                // Both limits apply: a start costs a token for good, and a place among the open
                // connections until the handshake ends.
                for (; source.tokens >= 1 && source.open < kStormOpen; source.tokens -= 1, ++source.open) {
                    going.push_back({std::make_unique<rig::TlsHandshake>(url, source.name), &source, now});
                    going.back().handshake->Step();
                }
            }
            waiting.clear();
            for (const Going& handshake : going)
                waiting.push_back({.fd = handshake.handshake->descriptor(), .events = POLLIN});
            // The wait of at most 1 ms lets the loop come back to refill tokens, drop late
            // handshakes and notice a stop even when no socket has anything to say.
            poll(waiting.data(), waiting.size(), 1);
            // `waiting` was built in the order of the list. The index moves on in every round,
            // whether the handshake is kept or erased, so it still matches its entry after
            // erasures.
            std::size_t index = 0;
            for (auto handshake = going.begin(); handshake != going.end(); ++index) {
                const bool ready = waiting[index].revents != 0;
                const rig::TlsHandshake::State state =
                    ready ? handshake->handshake->Step() : rig::TlsHandshake::State::Going;
                // Lateness is judged for silent sockets too. Without it, a handshake that the
                // server never answers would hold its place for the rest of the storm.
                const bool late = now - handshake->since > kGiveUpSeconds;
                if (state == rig::TlsHandshake::State::Going && !late) {
                    ++handshake;
                    continue;
                }
                // Done counts as a success even if it came late; a handshake that failed or ran
                // out of time counts as failed.
                ++(state == rig::TlsHandshake::State::Done ? done : failed);
                // Has to precede the erase, which destroys the entry that leads to the address.
                --handshake->from->open;
                handshake = going.erase(handshake);
            }
        }
    }

    // Declared last, so it is destroyed first: each jthread is told to stop and joined while the
    // counters it writes to still exist.
    std::vector<std::jthread> threads_;
};

/// Opens a connection from an address of its own every so often, until told to stop, and times each until it is open.
class Newcomers {
public:
    explicit Newcomers(const std::string& url) : thread_([=, this](std::stop_token stop) { Run(stop, url); }) {}

    // Hands over the times gathered so far and leaves the list empty, so each phase sees its own
    // arrivals.
    Milliseconds Take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(times_, {});
    }

private:
    void Run(std::stop_token stop, const std::string& url) {
        app::NativeNetwork network("127.0.0.3");
        for (double next = Now(); !stop.stop_requested(); Sleep(std::max(0.0, next - Now()))) {
            // Counted from start to start: after a 30 ms connection the thread sleeps about 70 ms,
            // and after one of 100 ms or more it goes on at once. Missed turns are not made up
            // for, and there is never more than one connection under way.
            next = Now() + kNewcomerSeconds;
            const double start = Now();
            const auto socket = network.Connect(url);
            std::optional<engine::SocketEvent> event;
            while (!(event = socket->Poll()) && !stop.stop_requested()) Sleep(0.0001);
            // Without an event the loop above ended because of the stop, so this attempt says
            // nothing about the server and is not recorded.
            if (!event) return;
            // Any other first event is a failed attempt. Infinity sorts after every real time, so
            // failures show in the upper percentiles instead of vanishing from the figures.
            const double time = event->kind == engine::SocketEvent::Kind::Opened
                                    ? (Now() - start) * 1e3
                                    : std::numeric_limits<double>::infinity();
            // Held to the end of the loop's body and released before the sleep in the loop's
            // header, so Take waits no longer than a push_back.
            const std::lock_guard lock(mutex_);
            times_.push_back(time);
        }
    }

    std::mutex mutex_;
    Milliseconds times_;
    // Must stay the last member: the thread uses the mutex and the times from its start, and is
    // joined before they are destroyed.
    std::jthread thread_;
};

/// A member of a room, on an address of its own, that pings the server.
class Witness {
public:
    explicit Witness(const std::string& url) : socket_(network_.Connect(url)) {
        using namespace protocol::rooms;
        socket_->Send(rig::PacketOf({Hello{}, Enter{CreateRoom{.name = "held", .options = {.maxPlayers = 5}}}}));
        if (!Await<Entered>(Now() + kGiveUpSeconds)) throw std::runtime_error("the witness did not get into its room");
    }

    /// Round trips, one after another, for that long.
    Milliseconds PingFor(double seconds) {
        Milliseconds times;
        for (const double end = Now() + seconds; Now() < end;) {
            const double sent = Now();
            // One ping is outstanding at a time, so the next Pong to arrive is its answer. Pings
            // start 20 ms apart: a 5 ms round trip is followed by 15 ms of sleep, a 30 ms one by
            // none.
            socket_->Send(rig::PacketOf({protocol::rooms::Ping{}}));
            if (!Await<protocol::rooms::Pong>(sent + kGiveUpSeconds))
                throw std::runtime_error("the witness was cut off");
            times.push_back((Now() - sent) * 1e3);
            Sleep(std::max(0.0, sent + kPingSeconds - Now()));
        }
        return times;
    }

private:
    template <class Notice>
    bool Await(double deadline) {
        // Reads events until a packet holds a Notice of the wanted type, and drops all others on
        // the way. Returns false if the socket closes or the deadline passes. The 0.1 ms sleep
        // between empty polls bounds how finely a round trip is timed.
        while (Now() < deadline) {
            const std::optional<engine::SocketEvent> event = socket_->Poll();
            if (!event) {
                Sleep(0.0001);
                continue;
            }
            if (event->kind == engine::SocketEvent::Kind::Closed) return false;
            const auto notices = protocol::rooms::DecodeNotices(event->data);
            if (notices && std::any_of(notices->begin(), notices->end(),
                                       [](const auto& notice) { return std::holds_alternative<Notice>(notice); })) {
                return true;
            }
        }
        return false;
    }

    app::NativeNetwork network_{"127.0.0.2"};
    std::unique_ptr<engine::Socket> socket_;
};

void Measure(const std::string& key, const std::string& keyName, int seconds) {
    const app::TempDir folder;
    // `key` is pasted unquoted into the shell command, which is how the elliptic-curve caller can
    // pass further options along with the type.
    const std::string makeCertificate = fmt::format(
        "cd {} && openssl req -x509 -newkey {} -nodes -subj /CN=bench -addext subjectAltName=IP:127.0.0.1"
        " -keyout key.pem -out certificate.pem 2>/dev/null",
        folder.path(), key);
    if (std::system(makeCertificate.c_str()) != 0) throw std::runtime_error("cannot make a certificate");
    // The certificate is self-signed, so OpenSSL's default lookup has to find it as a root before
    // a client here can verify the server. The last argument lets the second key's run replace the
    // first one's path.
    setenv("SSL_CERT_FILE", (folder / "certificate.pem").c_str(), true);
    const ForkedServer server({.listen = {.tlsCertificate = folder / "certificate.pem", .tlsKey = folder / "key.pem"}},
                              ForkedServer::AddressLimits::AsShipped);
    const std::string url = server.url() + std::string(protocol::rooms::kPath);

    Witness witness(url);
    Newcomers newcomers(url);
    fmt::print("\nTLS handshakes with {}, from addresses that each open connections as fast as the door lets them:\n",
               keyName);
    fmt::print("                          held room's round trip ms   newcomer's connection ms\n");
    fmt::print("                        median    99%  worst      median    90%  worst  handshakes/s  server MiB\n");
    const auto phase = [&](const std::string& name, Storm* storm) {
        // Throws away arrivals from before the phase, such as those timed while the previous storm
        // was being stopped.
        newcomers.Take();
        const int doneBefore = storm ? storm->done.load() : 0;
        const Milliseconds pings = witness.PingFor(seconds);
        const Milliseconds arrivals = newcomers.Take();
        const double rate = storm ? (storm->done - doneBefore) / double(seconds) : 0;
        fmt::print("{:<22} {:7.1f} {:6.1f} {:6.1f}     {:7.1f} {:6.1f} {:6.1f}  {:12.0f} {:11.1f}\n", name,
                   Percentile(pings, 0.5), Percentile(pings, 0.99), Percentile(pings, 1), Percentile(arrivals, 0.5),
                   Percentile(arrivals, 0.9), Percentile(arrivals, 1), rate, server.ResidentMebibytes());
        std::fflush(stdout);
    };
    phase("before", nullptr);
    int firstAddress = 10;
    for (const int addresses : {8, 32}) {
        {
            // The inner block ends the storm, joining its threads, before the phase named "after"
            // begins.
            Storm storm(server.url(), firstAddress, addresses);
            phase(fmt::format("{} addresses: during", addresses), &storm);
        }
        phase("            after", nullptr);
        // The storms use 10 to 17 and then 18 to 49 as last numbers of their addresses, so the
        // second finds fresh limits, and neither meets the witness on 2 or the newcomers on 3.
        firstAddress += addresses;
    }
}

}  // namespace

void RunHandshakes(int seconds) {
    // Comes before the fork in Measure, because the child inherits the raised limit.
    AllowManySockets();
    Measure("rsa:2048", "RSA-2048", seconds);
    Measure("ec -pkeyopt ec_paramgen_curve:prime256v1", "P-256", seconds);
}

}  // namespace bench
