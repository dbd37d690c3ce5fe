#include "bench/web_flood_bench.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/native/native_network.h"
#include "app/native/temp_dir.h"
#include "bench/forked_server.h"
#include "bench/percentile.h"
#include "protocol/rooms/codec.h"
#include "protocol/server_url.h"
#include "rig/room_packets.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFlooders = 8;
constexpr char kWitness[] = "127.0.0.2";
/// Requests that a flooder writes before it reads their answers: enough to keep the server busy without a pause.
constexpr int kRequestsAtOnce = 64;
constexpr int kConnectionsEach = 16;
/// About what a page of the phone build weighs before its scripts.
constexpr std::size_t kPageBytes = 2000;
/// Well within what the rooms let one connection send.
constexpr std::chrono::milliseconds kBetweenPings{20};

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// What the flooders have been answered, all together.
struct Answers {
    std::atomic<long> served = 0;
    std::atomic<long> refused = 0;
    std::atomic<long> connections = 0;  ///< Those that the flooders opened, whether the server kept them or not.
};

/// One address that asks for a page again and again on a few connections, without waiting for the answers, and
/// comes back at once whenever the server hangs up.
class Flooder {
public:
    Flooder(const std::string& url, std::string from, Answers& answers, std::atomic<bool>& flooding)
        : thread_([=, this, &answers, &flooding](std::stop_token stop) { Run(stop, url, from, answers, flooding); }) {}

private:
    /// One connection, and what it has been sent and not yet answered.
    struct Line {
        int descriptor = -1;
        int awaited = 0;
        std::string seen;  ///< What may be the start of a status line that is still on its way.

        void Close() {
            if (descriptor >= 0) close(descriptor);
            *this = {};
        }
    };

    static int Connect(std::uint16_t port, const std::string& from) {
        const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            close(descriptor);
            return -1;
        }
        return descriptor;
    }

    /// Counts the answers by their status lines, which no page's bytes contain.
    static void Count(Line& line, std::string_view bytes, Answers& answers) {
        constexpr std::string_view kStatusLine = "HTTP/1.1 ";
        constexpr std::size_t kStatusBytes = 3;
        std::string& seen = line.seen.append(bytes);
        std::size_t at = 0;
        for (; (at = seen.find(kStatusLine, at)) != std::string::npos &&
               at + kStatusLine.size() + kStatusBytes <= seen.size();
             at += kStatusLine.size()) {
            const std::string_view status(seen.data() + at + kStatusLine.size(), kStatusBytes);
            (status == "200" ? answers.served : answers.refused) += 1;
            --line.awaited;
        }
        const std::size_t kept = kStatusLine.size() + kStatusBytes - 1;
        seen.erase(0, at != std::string::npos ? at : seen.size() - std::min(seen.size(), kept));
    }

    void Run(std::stop_token stop, const std::string& url, const std::string& from, Answers& answers,
             std::atomic<bool>& flooding) {
        const std::uint16_t port = protocol::ServerUrl::Parse(url).value().address.port;
        std::string requests;
        for (int i = 0; i < kRequestsAtOnce; ++i) requests += "GET /index.html HTTP/1.1\r\nHost: localhost\r\n\r\n";
        std::vector<Line> lines(kConnectionsEach);
        char chunk[64 * 1024];
        while (!stop.stop_requested()) {
            if (!flooding) {
                for (Line& line : lines) line.Close();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            std::vector<pollfd> ready;
            for (Line& line : lines) {
                if (line.descriptor < 0 && (line.descriptor = Connect(port, from)) >= 0) ++answers.connections;
                if (line.descriptor < 0) continue;
                if (line.awaited == 0) {
                    if (send(line.descriptor, requests.data(), requests.size(), MSG_NOSIGNAL) != std::ssize(requests)) {
                        line.Close();
                        continue;
                    }
                    line.awaited = kRequestsAtOnce;
                }
                ready.push_back({.fd = line.descriptor, .events = POLLIN});
            }
            if (poll(ready.data(), ready.size(), 100) <= 0) continue;
            for (const pollfd& polled : ready) {
                if (!polled.revents) continue;
                Line& line = *std::find_if(lines.begin(), lines.end(),
                                           [&](const Line& each) { return each.descriptor == polled.fd; });
                const ssize_t count = recv(line.descriptor, chunk, sizeof chunk, 0);
                if (count <= 0) {
                    line.Close();
                    continue;
                }
                Count(line, {chunk, std::size_t(count)}, answers);
            }
        }
        for (Line& line : lines) line.Close();
    }

    std::jthread thread_;
};

/// A client in a room of its own that pings the server, one ping at a time.
class Witness {
public:
    explicit Witness(const std::string& url) : network_(kWitness), socket_(network_.Connect(url + "/rooms")) {
        using namespace protocol::rooms;
        socket_->Send(rig::PacketOf({Hello{}, Enter{CreateRoom{.name = "witness"}}}));
        Await<Entered>();
    }

    /// The milliseconds from a ping to its answer.
    double RoundTrip() {
        const Clock::time_point sent = Clock::now();
        socket_->Send(rig::PacketOf({protocol::rooms::Ping{}}));
        Await<protocol::rooms::Pong>();
        return Milliseconds(Clock::now() - sent);
    }

private:
    template <class Notice>
    void Await() {
        for (const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10); Clock::now() < deadline;) {
            const auto event = socket_->Poll();
            if (!event) {
                std::this_thread::sleep_for(std::chrono::microseconds(20));
                continue;
            }
            if (event->kind == engine::SocketEvent::Kind::Closed) break;
            for (const auto& notice :
                 protocol::rooms::DecodeNotices(event->data).value_or(std::vector<protocol::rooms::Notice>{})) {
                if (std::holds_alternative<Notice>(notice)) return;
            }
        }
        throw std::runtime_error("the witness got no answer");
    }

    app::NativeNetwork network_;
    std::unique_ptr<engine::Socket> socket_;
};

}  // namespace

void RunWebFlood(int seconds) {
    const app::TempDir folder;
    folder.Put("web/index.html", std::string(kPageBytes, ' ').insert(0, "<!doctype html><title>Passlane</title>"));
    const ForkedServer server({.webFolder = folder / "web"}, ForkedServer::AddressLimits::AsShipped);

    Answers answers;
    std::atomic<bool> flooding = false;
    std::vector<std::unique_ptr<Flooder>> flooders;
    for (int i = 0; i < kFlooders; ++i) {
        flooders.push_back(
            std::make_unique<Flooder>(server.url(), fmt::format("127.0.0.{}", 10 + i), answers, flooding));
    }
    Witness witness(server.url());

    fmt::print("\nAn HTTP flood of --web pages from {} addresses, each on {} connections with {} requests at a time:\n",
               kFlooders, kConnectionsEach, kRequestsAtOnce);
    fmt::print(
        "phase   round trip median ms  99% ms  worst ms  pages served/s  refused/s  connections/s  server busy\n");
    for (const char* phase : {"before", "during", "after"}) {
        flooding = phase == std::string_view("during");
        const long served = answers.served, refused = answers.refused, connections = answers.connections;
        const double processor = server.ProcessorSeconds();
        std::vector<double> trips;
        const Clock::time_point start = Clock::now();
        for (const Clock::time_point end = start + std::chrono::seconds(seconds); Clock::now() < end;) {
            trips.push_back(witness.RoundTrip());
            std::this_thread::sleep_for(kBetweenPings);
        }
        const double elapsed = Milliseconds(Clock::now() - start) / 1000;
        fmt::print("{:<6} {:21.2f} {:7.2f} {:9.2f} {:15.0f} {:10.0f} {:14.0f} {:11.0f}%\n", phase,
                   Percentile(trips, 0.5), Percentile(trips, 0.99), Percentile(trips, 1),
                   (answers.served - served) / elapsed, (answers.refused - refused) / elapsed,
                   (answers.connections - connections) / elapsed,
                   (server.ProcessorSeconds() - processor) / elapsed * 100);
        std::fflush(stdout);
    }
    flooding = false;
}

}  // namespace bench
