#include "bench/rooms_bench.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <limits>
#include <thread>

#include <fmt/core.h>

#include "app/native/native_network.h"
#include "bench/forked_server.h"
#include "bench/load.h"
#include "bench/percentile.h"
#include "protocol/rooms/codec.h"
#include "rig/backend_probe.h"
#include "rig/room_packets.h"
#include "rig/sockets.h"
#include "server/rooms/directory.h"
#include "services/multiplayer/multiplayer_client.h"

namespace bench {
namespace {

using services::MultiplayerClient;

constexpr int kRoomSize = 5;
constexpr int kLoadThreads = 3;
constexpr int kMostPlayers = 4000;
constexpr int kSearchRuns = 5;
constexpr double kTargetMilliseconds = 20;
constexpr double kJoinTimeoutSeconds = 15;
constexpr int kTicksBetweenTraffic = 10;
constexpr std::size_t kWebSocketHeaderBytes = 2;
constexpr int kListAttackers = 64;
constexpr int kListsPerAttacker = 9;
constexpr double kHolderPingSeconds = 1;

/// What the players of one load thread have seen.
struct Tally {
    bool measuring = false;
    std::size_t bytesReceived = 0;
    std::vector<float> delayMilliseconds;
};

/// Counts the bytes that reach its sockets.
class MeteredNetwork final : public engine::Network {
public:
    explicit MeteredNetwork(Tally& tally) : tally_(tally) {}

    bool reachable() const override { return true; }
    std::unique_ptr<engine::Socket> Connect(const std::string& url) override {
        return std::make_unique<Meter>(network_.Connect(url), tally_);
    }

private:
    struct Meter final : engine::Socket {
        Meter(std::unique_ptr<Socket> real, Tally& counts) : socket(std::move(real)), tally(counts) {}

        void Send(std::string_view message) override { socket->Send(message); }
        std::optional<engine::SocketEvent> Poll() override {
            auto event = socket->Poll();
            if (event && tally.measuring) tally.bytesReceived += event->data.size() + kWebSocketHeaderBytes;
            return event;
        }

        std::unique_ptr<Socket> socket;
        Tally& tally;
    };

    Tally& tally_;
    app::NativeNetwork network_;
};

/// Sends what a racing game sends, with the time of sending in place of its place on the board.
class Racer final : services::MultiplayerListener {
public:
    Racer(engine::Network& network, const std::string& url, int number, Tally& tally)
        : client_(network), room_(fmt::format("race {}", number / kRoomSize)), tally_(tally) {
        client_.AddListener(*this);
        client_.settings().nameServer = url;
        client_.Connect();
    }

    bool racing() { return client_.room().players().size() == kRoomSize; }
    void Pump() { client_.Pump(Now()); }

private:
    void OnConnectedToMaster() override { client_.CreateRoom(room_, {.maxPlayers = kRoomSize}, "a"); }
    void OnCreateRoomFailed(services::Refusal, std::string_view) override { client_.JoinRoom(room_); }
    void OnJoinedRoom() override { car_ = client_.CreateObject("car", {}).value(); }

    void OnSendTick() override {
        const auto now = static_cast<float>(Now());
        client_.SendObjectState(car_, {now, now, static_cast<std::int32_t>(Now() * 1e6), now, now});
        if (client_.isMasterClient() && ++ticks_ % kTicksBetweenTraffic == 0) {
            const services::PropertyVector place{now, 0, now};
            client_.RaiseEvent(
                5, {{"AICarName", "saloon_01"}, {"BonePos", place}, {"AISpeed", place}, {"IsNixing", false}},
                services::Receivers::All, false);
        }
        for (const char* key : {"time", "distance", "speed"}) client_.localPlayer().SetProperty(key, now);
    }

    void OnObjectState(services::ObjectId, const std::vector<services::PropertyValue>& values, float) override {
        if (tally_.measuring) tally_.delayMilliseconds.push_back(Now() * 1e3 - std::get<std::int32_t>(values[2]) / 1e3);
    }

    MultiplayerClient client_;
    std::string room_;
    Tally& tally_;
    services::ObjectId car_;
    int ticks_ = 0;
};

/// Threads full of racers.
class Load {
public:
    Load(const std::string& url, int players) {
        for (int index = 0; index < kLoadThreads; ++index) {
            threads_.emplace_back([=, this](std::stop_token stop) { Drive(stop, url, players, index); });
        }
    }

    std::atomic<bool> measuring = false;
    bool allRacing() const { return threadsRacing_ == kLoadThreads; }

    Tally Finish() {
        threads_.clear();
        Tally sum;
        for (const Tally& tally : tallies_) {
            sum.bytesReceived += tally.bytesReceived;
            sum.delayMilliseconds.insert(sum.delayMilliseconds.end(), tally.delayMilliseconds.begin(),
                                         tally.delayMilliseconds.end());
        }
        return sum;
    }

private:
    void Drive(std::stop_token stop, const std::string& url, int players, int index) {
        Tally& tally = tallies_[index];
        MeteredNetwork network(tally);
        std::deque<Racer> racers;
        bool racing = false;
        for (int next = index; !stop.stop_requested(); Sleep(0.001)) {
            // One newcomer at a time, which spreads the players' sends as independent devices would.
            if (next < players) racers.emplace_back(network, url, std::exchange(next, next + kLoadThreads), tally);
            tally.measuring = measuring;
            for (Racer& racer : racers) racer.Pump();
            if (!racing && next >= players && std::all_of(racers.begin(), racers.end(), std::mem_fn(&Racer::racing))) {
                racing = true;
                ++threadsRacing_;
            }
        }
    }

    std::atomic<int> threadsRacing_ = 0;
    Tally tallies_[kLoadThreads];
    std::vector<std::jthread> threads_;
};

/// The median and the 99th percentile of the delays, with what never came counted as late.
std::pair<float, float> Percentiles(const std::vector<float>& delays, std::size_t due) {
    const std::vector<float> counted = CountingTheMissing(delays, due);
    return {Percentile(counted, 0.5), Percentile(counted, 0.99)};
}

/// Prints one line, and says whether the server held that many players.
bool Measure(int players, int seconds) {
    // Every racer comes from the one loopback address.
    const ForkedServer server({.roomsPerAddress = server::rooms::Directory::kMaxRooms});
    Load load(server.url(), players);
    for (const double deadline = Now() + kJoinTimeoutSeconds; !load.allRacing(); Sleep(0.05)) {
        if (Now() < deadline) continue;
        fmt::print("{:7}  not all of them got into their rooms\n", players);
        return false;
    }
    Sleep(0.5);

    const double processorBefore = server.ProcessorSeconds();
    load.measuring = true;
    Sleep(seconds);
    load.measuring = false;
    const double busy = (server.ProcessorSeconds() - processorBefore) / seconds;
    Tally tally = load.Finish();

    // An update that was never sent or never came counts as late.
    std::vector<float>& delays = tally.delayMilliseconds;
    const std::size_t due = std::size_t(players) * (kRoomSize - 1) * MultiplayerClient::kSendRate * seconds;
    const double arrived = double(delays.size()) / due;
    const auto [median, percentile99] = Percentiles(delays, due);

    fmt::print("{:7} {:9.1f} {:7.1f} {:8.1f}% {:11.0f}% {:11.1f} {:13.1f}\n", players, median, percentile99,
               arrived * 100, busy * 100, server.PeakMebibytes(), tally.bytesReceived / 1024.0 / players / seconds);
    std::fflush(stdout);
    return percentile99 <= kTargetMilliseconds;
}

/// Fills the server with long rooms from addresses of their own, and then, until told to stop, lets one address open
/// connections that each ask for lists of them all and hang up at once.
class ListAttack {
public:
    explicit ListAttack(const std::string& url) : thread_([=, this](std::stop_token stop) { Run(stop, url); }) {}

    std::atomic<bool> ready = false;
    std::atomic<bool> attacking = false;

private:
    void Run(std::stop_token stop, const std::string& url) {
        using namespace protocol::rooms;
        // With the world and the witness's, these make every room that there can be.
        std::vector<std::unique_ptr<rig::RawConnection>> holders;
        for (int room = 1; room <= int(server::rooms::Directory::kMaxRooms) - 2; ++room) {
            const std::string from = fmt::format("127.0.0.{}", 10 + room / server::rooms::Directory::kRoomsPerGroup);
            auto& holder = *holders.emplace_back(std::make_unique<rig::RawConnection>(url, from));
            if (!holder.Upgrade(kPath) || !holder.SendMessage(rig::PacketOf({Hello{}, Enter{rig::LongRoom(room)}})))
                return;
        }
        ready = true;

        std::vector<Request> asking(1 + kListsPerAttacker, ListRooms{"a", ""});
        asking.front() = Hello{};
        const std::string lists = rig::PacketOf(asking);
        for (double pinged = Now(); !stop.stop_requested(); Sleep(0.001)) {
            if (attacking) {
                std::vector<std::unique_ptr<rig::RawConnection>> churners;
                for (int attacker = 0; attacker < kListAttackers; ++attacker) {
                    auto& churner = *churners.emplace_back(std::make_unique<rig::RawConnection>(url, "127.0.0.3"));
                    if (churner.Upgrade(kPath)) churner.SendMessage(lists);
                }
            }
            // Rooms whose holders fall silent are closed.
            if (Now() - pinged < kHolderPingSeconds) continue;
            pinged = Now();
            for (const auto& holder : holders) holder->SendMessage(rig::PacketOf({Ping{}}));
        }
    }

    std::jthread thread_;
};

/// Prints how fast one room's updates go before, while and after another address asks for lists of every room.
void MeasureListAttack(int seconds) {
    const ForkedServer server;
    ListAttack attack(server.url());
    while (!attack.ready) Sleep(0.05);

    Tally tally;
    MeteredNetwork network(tally);
    std::deque<Racer> witnesses;
    for (int number = 0; number < kRoomSize; ++number) witnesses.emplace_back(network, server.url(), number, tally);
    const auto pumpFor = [&](double span) {
        for (const double end = Now() + span; Now() < end; Sleep(0.001)) {
            for (Racer& witness : witnesses) witness.Pump();
        }
    };
    for (const double deadline = Now() + kJoinTimeoutSeconds;
         !std::all_of(witnesses.begin(), witnesses.end(), std::mem_fn(&Racer::racing));) {
        if (Now() > deadline) return (void)fmt::print("the witnesses did not get into their room\n");
        pumpFor(0.05);
    }

    fmt::print(
        "\nLists of {} long rooms, {} at a time from each of {} connections of one address that hang up at once:\n",
        server::rooms::Directory::kMaxRooms, kListsPerAttacker, kListAttackers);
    fmt::print("another room  median ms  99% ms\n");
    const std::size_t due = std::size_t(kRoomSize) * (kRoomSize - 1) * MultiplayerClient::kSendRate * seconds;
    for (const char* phase : {"before", "during", "after"}) {
        attack.attacking = phase == std::string_view("during");
        tally.delayMilliseconds.clear();
        tally.measuring = true;
        pumpFor(seconds);
        tally.measuring = false;
        const auto [median, percentile99] = Percentiles(tally.delayMilliseconds, due);
        fmt::print("{:>12} {:10.1f} {:7.1f}\n", phase, median, percentile99);
    }
    std::fflush(stdout);
}

/// Every listed room that a list of them all holds, made from addresses of their own: a list is about 380 KB.
constexpr int kListedRooms = 980;
/// Addresses that each open as many connections as one may, which all have lists waiting.
constexpr int kListingAddresses = 8;
constexpr int kListingConnections = 128;
/// Far more lists than an address's allowance pays for while the bench runs.
constexpr int kListsWaitingEach = 8;
/// As often as a racing client sends.
constexpr double kListingPingsPerSecond = 20;
constexpr char kListWitness[] = "127.0.0.2";
/// Within what one connection may send, to the rooms and to the backend alike.
constexpr double kWitnessRoundsPerSecond = 40;

/// Pings connections one after the other, each so many times a second, so that the pings come spread out as those
/// of independent devices do.
class PingsInTurn {
public:
    explicit PingsInTurn(double perSecondEach) : rate_(perSecondEach) {}

    /// False when one of the connections has been closed. What they were sent meanwhile is thrown away.
    bool Send(const std::vector<std::unique_ptr<rig::RawConnection>>& connections) {
        if (connections.size() != count_) {
            count_ = connections.size();
            since_ = Now();
            sent_ = 0;
        }
        for (const double due = (Now() - since_) * rate_ * count_; sent_ < due; ++sent_) {
            rig::RawConnection& connection = *connections[sent_ % count_];
            connection.Discard();
            if (!connection.SendMessage(ping_)) return false;
        }
        return true;
    }

private:
    const std::string ping_ = rig::PacketOf({protocol::rooms::Ping{}});
    double rate_;
    std::size_t count_ = 0;
    double since_ = 0;
    std::size_t sent_ = 0;
};

/// Holds the listed rooms and, while told to, keeps connections from other addresses that each have lists waiting,
/// reads whatever they are sent and pings from all of them.
class WaitingLists {
public:
    explicit WaitingLists(const std::string& url) : thread_([=, this](std::stop_token stop) { Run(stop, url); }) {}

    std::atomic<bool> ready = false;
    std::atomic<bool> failed = false;
    std::atomic<bool> attacking = false;
    std::atomic<std::size_t> listersOpen = 0;

private:
    void Run(std::stop_token stop, const std::string& url) try {
        using namespace protocol::rooms;
        std::vector<std::unique_ptr<rig::RawConnection>> holders;
        for (int room = 1; room <= kListedRooms; ++room) {
            const auto group = (room - 1) / server::rooms::Directory::kRoomsPerGroup;
            auto& holder =
                *holders.emplace_back(std::make_unique<rig::RawConnection>(url, fmt::format("127.0.0.{}", 10 + group)));
            if (!holder.Upgrade(kPath) || !holder.SendMessage(rig::PacketOf({Hello{}, Enter{rig::LongRoom(room)}}))) {
                throw std::runtime_error("a room was not made");
            }
        }
        ready = true;

        std::vector<Request> asking(1 + kListsWaitingEach, ListRooms{"a", ""});
        asking.front() = Hello{};
        const std::string lists = rig::PacketOf(asking);
        std::vector<std::unique_ptr<rig::RawConnection>> listers;
        // Rooms whose holders fall silent are closed.
        PingsInTurn holderPings(1 / kHolderPingSeconds), listerPings(kListingPingsPerSecond);
        while (!stop.stop_requested()) {
            if (attacking && listers.empty()) {
                for (int address = 0; address < kListingAddresses; ++address) {
                    for (int connection = 0; connection < kListingConnections; ++connection) {
                        auto& lister = *listers.emplace_back(
                            std::make_unique<rig::RawConnection>(url, fmt::format("127.0.0.{}", 40 + address)));
                        if (!lister.Upgrade(kPath) || !lister.SendMessage(lists)) {
                            throw std::runtime_error("a connection with lists waiting was refused");
                        }
                    }
                }
            } else if (!attacking) {
                listers.clear();
            }
            listersOpen = listers.size();
            if (!listerPings.Send(listers)) throw std::runtime_error("a connection with lists waiting was closed");
            if (!holderPings.Send(holders)) throw std::runtime_error("a room's holder was closed");
            Sleep(0.001);
        }
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        failed = true;
    }

    std::jthread thread_;
};

/// Prints how fast another address's room pings and backend gets are answered before, while and after eight
/// addresses keep many more lists waiting than they may have sent.
void MeasureWaitingLists(int seconds) {
    using namespace protocol::rooms;
    const ForkedServer server({}, ForkedServer::AddressLimits::AsShipped);
    WaitingLists attack(server.url());
    while (!attack.ready && !attack.failed) Sleep(0.05);

    rig::RawConnection rooms(server.url(), kListWitness);
    rig::BackendProbe tables(server.url(), services::NewSecret(), kListWitness);
    const std::string row = tables.AddPlayer({{"playername", "witness"}});
    const std::string ping = rig::PacketOf({Ping{}});
    if (attack.failed || !rooms.Upgrade(kPath) || !rooms.SendMessage(rig::PacketOf({Hello{}})) ||
        rooms.ReadMessage().empty()) {
        return (void)fmt::print("the witness of waiting lists could not start\n");
    }
    const auto milliseconds = [](const auto& call) {
        const double start = Now();
        call();
        return static_cast<float>((Now() - start) * 1e3);
    };

    fmt::print("\n{} listed rooms; {} addresses of {} connections, each with {} lists waiting and {} pings a second:\n",
               kListedRooms, kListingAddresses, kListingConnections, kListsWaitingEach, kListingPingsPerSecond);
    fmt::print("another address  room median ms  99% ms  get median ms  99% ms  server busy\n");
    for (const char* phase : {"before", "during", "after"}) {
        attack.attacking = phase == std::string_view("during");
        const std::size_t listers = attack.attacking ? kListingAddresses * kListingConnections : 0;
        while (attack.listersOpen != listers && !attack.failed) Sleep(0.01);
        std::vector<float> roundTrips, gets;
        const double start = Now(), processorBefore = server.ProcessorSeconds();
        for (double round = start; Now() < start + seconds && !attack.failed; round += 1 / kWitnessRoundsPerSecond) {
            Sleep(std::max(0.0, round - Now()));
            roundTrips.push_back(milliseconds([&] {
                if (!rooms.SendMessage(ping) || rooms.ReadMessage().empty()) throw std::runtime_error("no pong");
            }));
            gets.push_back(milliseconds([&] {
                const auto got = tables.Get(protocol::backend::kPlayersTable, row);
                if (got.error) throw std::runtime_error("the witness's get failed: " + *got.error);
            }));
        }
        if (attack.failed) return;
        const double busy = (server.ProcessorSeconds() - processorBefore) / (Now() - start);
        const auto [roomMedian, room99] = Percentiles(roundTrips, roundTrips.size());
        const auto [getMedian, get99] = Percentiles(gets, gets.size());
        fmt::print("{:>15} {:15.1f} {:7.1f} {:14.1f} {:7.1f} {:11.0f}%\n", phase, roomMedian, room99, getMedian, get99,
                   busy * 100);
    }
    std::fflush(stdout);
}

}  // namespace

void RunRooms(const RoomsOptions& options) {
    AllowManySockets();
    fmt::print("Rooms of {}: the time from one client's send to another's callback\n", kRoomSize);
    fmt::print("players median ms  99% ms  arrived  server busy  server MiB  KiB/s/client\n");

    int held = 0;
    int tooMany = 0;
    int players = options.players;
    for (int run = 0; run < (options.search ? kSearchRuns : 1); ++run) {
        players = std::max(players / kRoomSize, 1) * kRoomSize;
        if (players == held || players == tooMany) break;
        (Measure(players, options.seconds) ? held : tooMany) = players;
        players = tooMany > 0 ? (held + tooMany) / 2 : std::min(2 * held, kMostPlayers);
    }
    if (options.search) fmt::print("Most players held with 99% within {} ms: {}\n", kTargetMilliseconds, held);
    MeasureListAttack(options.seconds);
    MeasureWaitingLists(options.seconds);
}

}  // namespace bench
