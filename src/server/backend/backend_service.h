#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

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
/// serves the address groups in turn, so that no group's backlog holds up another's call. A write takes its place as it
/// comes, and is carried out even when its connection closes before its turn.
class BackendService final : public Endpoint {
public:
    /// Runs a task on the network thread; called from the workers.
    using Post = std::function<void(std::function<void()>)>;

    BackendService(const std::string& databaseFile, MailSettings mail, Post post, Log log);

    /// Carries out the writes that closed connections left, on the calling thread. The network thread must have
    /// stopped: what the workers posted to it is taken as never to run.
    ~BackendService() override;

    EndpointLimits limits() const override;
    void OnOpen(Peer& peer) override;
    void OnMessage(Peer& peer, std::string_view message) override;
    void OnClose(Peer& peer) override;

    /// The page behind the link in a reset mail.
    void ServeResetPage(HttpRequest request, HttpResponder respond);

private:
    using Request = protocol::backend::Request;
    using Response = protocol::backend::Response;

    struct Call {
        Request request;
        /// Counts toward its group's unanswered requests. One that came with its group at the cap does not, nor a
        /// write that found no place in its lane, and it is told in its turn that the server is busy.
        bool counted;
        /// Holds one of its lane's waiting places: a write from when it comes, a read once it is its connection's
        /// first, and either until a worker starts it.
        bool placed = false;
    };

    /// When a connection closes, its writes that hold a place stay, and the rest are dropped, except one that a
    /// worker has started: that ends on its worker.
    struct Client {
        Peer* peer;  ///< None once the connection has closed.
        const std::string address;
        const std::string group;
        const std::string block;
        const bool confidential;
        std::deque<Call> calls;  ///< The first waits in a lane, or is being worked on.
        bool working = false;
    };

    /// Workers for one kind of request, with those that wait for them. Each waiting call holds a place, and each
    /// address group and block only its share of the places. A write holds its place even once its connection has
    /// closed, so what closed connections leave is bounded by the lanes.
    struct Lane {
        Lane(std::size_t threads, std::size_t maxWaiting)
            : threads(threads), maxWaiting(maxWaiting), workers(threads, maxWaiting) {}

        bool HasPlaceFor(const Client& client) const;
        void Take(const Client& client, Call& call);
        void Free(const Client& client, Call& call);

        const std::size_t threads;
        const std::size_t maxWaiting;
        std::size_t working = 0;
        std::size_t placesTaken = 0;
        std::map<std::string, std::size_t> placesOfGroups;
        std::map<std::string, std::size_t> placesOfBlocks;
        FairQueue<std::shared_ptr<Client>> waiting;
        WorkerPool workers;
    };

    Lane& LaneOf(const Request& request);
    void Enqueue(const std::shared_ptr<Client>& client);
    void StartWaiting(Lane& lane);
    void Finish(Client& client, SharedMessage response);
    /// Forgets a call that will never be answered.
    void Drop(const Client& client, Call& call);
    Response Execute(const Request& request, const Client& client);
    void JobEnded();

    /// Runs the work, and returns what to tell the client if it throws.
    std::optional<std::string> Attempt(const std::function<void()>& work);

    const Post post_;
    const Log log_;
    Database database_;
    Tables tables_{database_};
    Accounts accounts_;
    std::map<const Peer*, std::shared_ptr<Client>> clients_;
    std::map<const Client*, std::shared_ptr<Client>> closed_;  ///< Those whose connections left calls behind.
    std::map<std::string, std::size_t> unanswered_;            ///< By address group.
    std::mutex jobsMutex_;
    std::condition_variable jobEnded_;
    std::size_t jobsOut_ = 0;  ///< Given to the lanes' workers and not yet ended.
    Lane queries_{1, 4096};
    Lane hashing_{4, 32};
    Lane mailing_{1, 8};
};

}  // namespace server
