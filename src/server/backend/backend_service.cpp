#include "server/backend/backend_service.h"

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

SharedMessage Share(const backend::Response& response) {
    return std::make_shared<const std::string>(Encode(response));
}

}  // namespace

BackendService::BackendService(const std::string& databaseFile, MailSettings mail, Post post, Log log)
    : post_(std::move(post)), log_(std::move(log)), database_(databaseFile), accounts_(database_, std::move(mail)) {}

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
                                                      .confidential = peer.confidential()});
}

void BackendService::OnMessage(Peer& peer, std::string_view message) {
    const std::shared_ptr<Client>& client = clients_.at(&peer);
    std::optional<Request> request = backend::DecodeRequest(message);
    if (!request) return peer.Close("malformed request");
    std::size_t& unanswered = unanswered_[client->group];
    if (client->requests.size() == backend::kMaxUnanswered || unanswered == kMaxUnansweredPerAddress) {
        if (unanswered == 0) unanswered_.erase(client->group);
        return peer.Close("too many requests at once");
    }
    ++unanswered;
    client->requests.push_back(std::move(*request));
    if (client->requests.size() == 1) Enqueue(client);
}

void BackendService::OnClose(Peer& peer) {
    const auto entry = clients_.extract(&peer);
    if (!entry) return;
    const std::shared_ptr<Client>& client = entry.mapped();
    client->peer = nullptr;
    if (client->requests.empty()) return;
    const std::size_t kept = client->working ? 1 : 0;
    if (!client->working) LaneOf(client->requests.front()).waiting.Remove(client->group, client);
    std::size_t& unanswered = unanswered_.at(client->group);
    unanswered -= client->requests.size() - kept;
    if (unanswered == 0) unanswered_.erase(client->group);
    client->requests.resize(kept);
}

BackendService::Lane& BackendService::LaneOf(const Request& request) {
    if (request.operation == backend::Operation::ResetPassword) return mailing_;
    return IsAccountCall(request.operation) ? hashing_ : queries_;
}

void BackendService::Enqueue(const std::shared_ptr<Client>& client) {
    while (!client->requests.empty()) {
        Lane& lane = LaneOf(client->requests.front());
        if (lane.waiting.size() < lane.maxWaiting) {
            lane.waiting.Push(client->group, client);
            return StartWaiting(lane);
        }
        Finish(*client, Share({.id = client->requests.front().id, .error = kBusy}));
    }
}

void BackendService::StartWaiting(Lane& lane) {
    while (lane.working < lane.threads) {
        const std::optional<std::shared_ptr<Client>> next = lane.waiting.Pop();
        if (!next) return;
        const std::shared_ptr<Client>& client = *next;
        const bool started = lane.workers.Submit([this, &lane, client, request = client->requests.front()] {
            post_([this, &lane, client, response = Share(Execute(request, *client))] {
                --lane.working;
                client->working = false;
                Finish(*client, response);
                Enqueue(client);
                StartWaiting(lane);
            });
        });
        // Reset pages share the hashing workers, and may have filled their queue.
        if (!started) {
            Finish(*client, Share({.id = client->requests.front().id, .error = kBusy}));
            Enqueue(client);
            continue;
        }
        ++lane.working;
        client->working = true;
    }
}

void BackendService::Finish(Client& client, SharedMessage response) {
    client.requests.pop_front();
    std::size_t& unanswered = unanswered_.at(client.group);
    if (--unanswered == 0) unanswered_.erase(client.group);
    if (client.peer) client.peer->Send(std::move(response));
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
