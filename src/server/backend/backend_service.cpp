#include "server/backend/backend_service.h"

#include <fmt/core.h>

#include "server/backend/refusal.h"
#include "server/backend/reset_page.h"

namespace server {
namespace {

namespace backend = protocol::backend;

constexpr char kBusy[] = "the server is busy";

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
    clients_[&peer] = std::make_shared<Client>(Client{&peer, peer.address(), peer.confidential()});
}

void BackendService::OnMessage(Peer& peer, std::string_view message) {
    const std::shared_ptr<Client>& client = clients_.at(&peer);
    std::optional<Request> request = backend::DecodeRequest(message);
    if (!request) return peer.Close("malformed request");
    if (client->requests.size() == backend::kMaxUnanswered) return peer.Close("too many requests at once");
    client->requests.push_back(std::move(*request));
    if (client->requests.size() == 1) StartNext(client);
}

void BackendService::OnClose(Peer& peer) {
    if (const auto entry = clients_.extract(&peer)) entry.mapped()->peer = nullptr;
}

void BackendService::StartNext(const std::shared_ptr<Client>& client) {
    while (!client->requests.empty()) {
        const Request& request = client->requests.front();
        WorkerPool& workers = request.operation == backend::Operation::ResetPassword ? mailing_
                              : IsAccountCall(request.operation)                     ? hashing_
                                                                                     : queries_;
        const bool started = workers.Submit([this, client, request] {
            post_([this, client, response = Share(Execute(request, *client))] {
                Finish(*client, response);
                StartNext(client);
            });
        });
        if (started) return;
        Finish(*client, Share({.id = request.id, .error = kBusy}));
    }
}

void BackendService::Finish(Client& client, SharedMessage response) {
    client.requests.pop_front();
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
    const bool started = hashing_.Submit([this, request = std::move(request), respond] {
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
