#include "server/backend/backend_service.h"

#include <algorithm>

#include <fmt/core.h>

#include "server/address_group.h"
#include "server/backend/refusal.h"
#include "server/backend/reset_page.h"

namespace server {
namespace {

namespace backend = protocol::backend;

constexpr char kBusy[] = "the server is busy";

/// The requests that all connections of one address group may have unanswered: those of four busy games.
constexpr std::size_t kMaxUnansweredPerAddress = 4 * backend::kMaxUnanswered;

/// An address group may hold a quarter of a lane's waiting places while the lane has room. Once only the last quarter
/// is left it may hold an eighth of that, so that a newcomer still finds a place.
constexpr std::size_t kGroupShareDivisor = 4;
constexpr std::size_t kReserveDivisor = 4;
constexpr std::size_t kCrowdedShareDivisor = 8;

/// Whether the request changes a stored row. Such a request is carried out even when its connection has closed,
/// since the player may never send it again: an update of a score or a save, the mark that spends a code, and a
/// reset, whose link reaches the player by mail, perhaps while the page that asked for it is put to sleep. A create
/// or a sign-up is dropped with the reads: its answer, which names what it made, would reach nobody.
bool ChangesRows(const backend::Request& request) {
    using enum backend::Operation;
    return request.operation == Update || request.operation == ResetPassword;
}

SharedMessage Share(const backend::Response& response) {
    return std::make_shared<const std::string>(Encode(response));
}

void Add(std::map<std::string, std::size_t>& counts, const std::string& name) {
    ++counts[name];
}

void Subtract(std::map<std::string, std::size_t>& counts, const std::string& name) {
    const auto count = counts.find(name);
    if (--count->second == 0) counts.erase(count);
}

std::size_t CountOf(const std::map<std::string, std::size_t>& counts, const std::string& name) {
    const auto count = counts.find(name);
    return count == counts.end() ? 0 : count->second;
}

}  // namespace

bool BackendService::Lane::HasPlaceFor(const Client& client) const {
    if (placesTaken >= maxWaiting) return false;
    const bool roomy = maxWaiting - placesTaken > maxWaiting / kReserveDivisor;
    const std::size_t usual = std::max<std::size_t>(1, maxWaiting / kGroupShareDivisor);
    const std::size_t group = roomy ? usual : std::max<std::size_t>(1, usual / kCrowdedShareDivisor);
    // A block may take more than a group, but never so much that the other blocks find no place.
    const std::size_t block = std::min(kBlockShareInGroups * group, maxWaiting / 2);
    return CountOf(placesOfGroups, client.group) < group && CountOf(placesOfBlocks, client.block) < block;
}

void BackendService::Lane::Take(const Client& client, Call& call) {
    ++placesTaken;
    Add(placesOfGroups, client.group);
    Add(placesOfBlocks, client.block);
    call.placed = true;
}

void BackendService::Lane::Free(const Client& client, Call& call) {
    if (!call.placed) return;
    --placesTaken;
    Subtract(placesOfGroups, client.group);
    Subtract(placesOfBlocks, client.block);
    call.placed = false;
}

BackendService::BackendService(const std::string& databaseFile, MailSettings mail, Post post, Log log)
    : post_(std::move(post)), log_(std::move(log)), database_(databaseFile), accounts_(database_, std::move(mail)) {}

// The workers' answers to what they carried out will never be handed over, so the calls that they were given count
// as done once they end.
BackendService::~BackendService() {
    std::unique_lock lock(jobsMutex_);
    jobEnded_.wait(lock, [this] { return jobsOut_ == 0; });
    lock.unlock();
    std::size_t left = 0;
    for (const auto& [key, client] : closed_) {
        if (client->working) client->calls.pop_front();
        left += client->calls.size();
    }
    if (left > 0) log_(fmt::format("carrying out {} writes of closed connections before stopping", left));
    for (const auto& [key, client] : closed_) {
        for (const Call& call : client->calls) Execute(call.request, *client);
    }
}

EndpointLimits BackendService::limits() const {
    return {.messageBytes = backend::kMaxRequestBytes,
            .messagesPerSecond = 50,
            .messageBurst = 500,
            .sendQueueBytes = 512 * 1024};
}

void BackendService::OnOpen(Peer& peer) {
    clients_[&peer] = std::make_shared<Client>(Client{.peer = &peer,
                                                      .address = peer.address(),
                                                      .group = AddressGroup(peer.address()),
                                                      .block = AddressBlock(peer.address()),
                                                      .confidential = peer.confidential()});
}

void BackendService::OnMessage(Peer& peer, std::string_view message) {
    const std::shared_ptr<Client>& client = clients_.at(&peer);
    std::optional<Request> request = backend::DecodeRequest(message);
    if (!request) return peer.Close("malformed request");
    if (client->calls.size() == backend::kMaxUnanswered) return peer.Close("too many requests at once");
    // The connection that meets its group's cap may be a neighbour's game, with writes of its own on the way.
    Call& call = client->calls.emplace_back(
        Call{std::move(*request), CountOf(unanswered_, client->group) < kMaxUnansweredPerAddress});
    // A write stays when its connection closes, so it takes its place now, while its sender can still hear that
    // there is none.
    if (call.counted && ChangesRows(call.request)) {
        Lane& lane = LaneOf(call.request);
        call.counted = lane.HasPlaceFor(*client);
        if (call.counted) lane.Take(*client, call);
    }
    if (call.counted) Add(unanswered_, client->group);
    if (client->calls.size() == 1) Enqueue(client);
}

void BackendService::OnClose(Peer& peer) {
    auto entry = clients_.extract(&peer);
    if (!entry) return;
    const std::shared_ptr<Client> client = std::move(entry.mapped());
    client->peer = nullptr;
    if (client->calls.empty()) return;
    const auto kept = [](const Call& call) { return call.placed && ChangesRows(call.request); };
    const bool frontStays = client->working || kept(client->calls.front());
    if (!frontStays) LaneOf(client->calls.front().request).waiting.Remove(client->block, client->group, client);
    std::deque<Call> calls = std::exchange(client->calls, {});
    for (Call& call : calls) {
        if ((frontStays && client->calls.empty()) || kept(call)) {
            client->calls.push_back(std::move(call));
        } else {
            Drop(*client, call);
        }
    }
    if (client->calls.empty()) return;
    closed_[client.get()] = client;
    if (!frontStays) Enqueue(client);
}

BackendService::Lane& BackendService::LaneOf(const Request& request) {
    if (request.operation == backend::Operation::ResetPassword) return mailing_;
    return IsAccountCall(request.operation) ? hashing_ : queries_;
}

void BackendService::Enqueue(const std::shared_ptr<Client>& client) {
    while (!client->calls.empty()) {
        Call& call = client->calls.front();
        Lane& lane = LaneOf(call.request);
        if (call.counted && !call.placed && lane.HasPlaceFor(*client)) lane.Take(*client, call);
        if (call.placed) {
            lane.waiting.Push(client->block, client->group, client);
            return StartWaiting(lane);
        }
        Finish(*client, Share({.id = call.request.id, .error = kBusy}));
    }
}

void BackendService::StartWaiting(Lane& lane) {
    while (lane.working < lane.threads) {
        const std::optional<std::shared_ptr<Client>> next = lane.waiting.Pop();
        if (!next) return;
        const std::shared_ptr<Client>& client = *next;
        lane.Free(*client, client->calls.front());
        {
            const std::lock_guard lock(jobsMutex_);
            ++jobsOut_;
        }
        const bool started = lane.workers.Submit([this, &lane, client, request = client->calls.front().request] {
            post_([this, &lane, client, response = Share(Execute(request, *client))] {
                --lane.working;
                client->working = false;
                Finish(*client, response);
                Enqueue(client);
                StartWaiting(lane);
            });
            JobEnded();
        });
        // Reset pages share the hashing workers, and may have filled their queue.
        if (!started) {
            JobEnded();
            Finish(*client, Share({.id = client->calls.front().request.id, .error = kBusy}));
            Enqueue(client);
            continue;
        }
        ++lane.working;
        client->working = true;
    }
}

void BackendService::Finish(Client& client, SharedMessage response) {
    if (client.calls.front().counted) Subtract(unanswered_, client.group);
    client.calls.pop_front();
    if (client.peer) {
        client.peer->Send(std::move(response));
    } else if (client.calls.empty()) {
        closed_.erase(&client);
    }
}

void BackendService::Drop(const Client& client, Call& call) {
    LaneOf(call.request).Free(client, call);
    if (call.counted) Subtract(unanswered_, client.group);
}

void BackendService::JobEnded() {
    const std::lock_guard lock(jobsMutex_);
    --jobsOut_;
    jobEnded_.notify_all();
}

BackendService::Response BackendService::Execute(const Request& request, const Client& client) {
    Response response{.id = request.id};
    response.error = Attempt([&] {
        const bool account = IsAccountCall(request.operation);
        if (account && !client.confidential) throw Refusal(backend::kAccountsNeedTls);
        response.rows = account ? accounts_.Serve(request, client.address) : tables_.Serve(request, client.address);
    });
    return response;
}

void BackendService::ServeResetPage(HttpRequest request, HttpResponder respond) {
    if (!request.confidential) return respond(ResetNotice(403, backend::kAccountsNeedTls));
    // Mail filters open links to inspect them, so only the form spends the token.
    if (request.method == HttpRequest::Method::Get) return respond(ResetForm());
    const bool started = hashing_.workers.Submit([this, request = std::move(request), respond] {
        const auto error = Attempt([&] {
            accounts_.SetPassword(FormField(request.query, "token"), FormField(request.body, "password"),
                                  request.address);
        });
        respond(error ? ResetNotice(400, *error) : ResetNotice(200, "your password has been changed"));
    });
    if (!started) respond(ResetNotice(503, kBusy));
}

std::optional<std::string> BackendService::Attempt(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.what();
    } catch (const std::exception& error) {
        log_(fmt::format("a request failed: {}", error.what()));
        return "the server could not carry out the request";
    }
}

}  // namespace server
