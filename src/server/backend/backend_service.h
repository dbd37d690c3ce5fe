#pragma once

#include <deque>
#include <map>
#include <memory>

#include "server/backend/accounts.h"
#include "server/backend/tables.h"
#include "server/endpoint.h"
#include "server/fair_queue.h"
#include "server/log.h"
#include "server/web/http.h"
#include "server/worker_pool.h"

namespace server {

/// The endpoint for tables and accounts. It works on one request of each client at a time, off the network thread.
/// Queries, password hashing and mail have threads of their own, so that none of them waits for another, and each
/// serves the address groups in turn, so that no group's backlog holds up another's call.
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

    /// A closed connection's requests are dropped, but the one being worked on ends on its worker.
    struct Client {
        Peer* peer;
        const std::string address;
        const std::string group;
        const bool confidential;
        std::deque<Request> requests;  ///< The first waits in a lane, or is being worked on.
        bool working = false;
    };

    /// Workers for one kind of request, with those that wait for them.
    struct Lane {
        Lane(std::size_t threads, std::size_t maxWaiting)
            : threads(threads), maxWaiting(maxWaiting), workers(threads, maxWaiting) {}

        const std::size_t threads;
        const std::size_t maxWaiting;
        std::size_t working = 0;
        FairQueue<std::shared_ptr<Client>> waiting;
        WorkerPool workers;
    };

    Lane& LaneOf(const Request& request);
    void Enqueue(const std::shared_ptr<Client>& client);
    void StartWaiting(Lane& lane);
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
    std::map<std::string, std::size_t> unanswered_;  ///< By address group.
    Lane queries_{1, 4096};
    Lane hashing_{4, 32};
    Lane mailing_{1, 8};
};

}  // namespace server
