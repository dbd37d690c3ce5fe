#pragma once

#include <deque>
#include <map>
#include <memory>

#include "server/backend/accounts.h"
#include "server/backend/tables.h"
#include "server/endpoint.h"
#include "server/log.h"
#include "server/web/http.h"
#include "server/worker_pool.h"

namespace server {

/// The endpoint for tables and accounts. It works on one request of each client at a time, off the network thread.
/// Queries, password hashing and mail have threads of their own, so that none of them waits for another.
class BackendService final : public Endpoint {
public:
    /// Runs a task on the network thread; called from the workers.
    using Post = std::function<void(std::function<void()>)>;

    BackendService(const std::string& databaseFile, MailSettings mail, Post post, Log log);

    EndpointLimits limits() const override;
    void OnOpen(Peer& peer) override;
    void OnMessage(Peer& peer, std::string_view message) override;
    void OnClose(Peer& peer) override;

    /// The page behind the link in a reset mail.
    void ServeResetPage(HttpRequest request, HttpResponder respond);

private:
    using Request = protocol::backend::Request;
    using Response = protocol::backend::Response;

    /// It outlives its peer until its requests are done: a game that quits right after a race still sets its record.
    struct Client {
        Peer* peer;
        const std::string address;
        const bool confidential;
        std::deque<Request> requests;  ///< The first is being worked on.
    };

    void StartNext(const std::shared_ptr<Client>& client);
    void Finish(Client& client, SharedMessage response);
    Response Execute(const Request& request, const Client& client);

    /// Runs the work, and returns what to tell the client if it throws.
    std::optional<std::string> Attempt(const std::function<void()>& work);

    const Post post_;
    const Log log_;
    Database database_;
    Tables tables_{database_};
    Accounts accounts_;
    std::map<const Peer*, std::shared_ptr<Client>> clients_;
    WorkerPool queries_{1, 4096};
    WorkerPool hashing_{4, 32};
    WorkerPool mailing_{1, 8};
};

}  // namespace server
