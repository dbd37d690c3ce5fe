#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "server/endpoint.h"
#include "server/token_bucket.h"

namespace server {

struct ListenerOptions;

/// What the connections of one address group, of one block of groups or of the whole server hold between them.
struct Tally {
    std::size_t connections = 0;
    std::size_t queuedBytes = 0;      ///< What they have yet to send.
    std::size_t mostQueuedBytes = 0;  ///< The most they have had queued at once since whoever watches it reset it.
};

/// Lets a connection in while its address group, the block of groups above that and the server all have room for one
/// more, and as fast as the group and the block may open them. Network thread only.
class Door {
    struct Account;

public:
    /// A connection's place, from its admission to its end: it counts in its group, its block and the server, and
    /// what it asks of them is charged there. The door must outlive it.
    class Admission {
    public:
        Admission(Door& door, Account& group, Account& block);
        Admission(Admission&& other) noexcept;
        Admission& operator=(Admission&&) = delete;
        ~Admission();

        /// Whether the group and the block can pay for one more HTTP request; if so it is charged to both.
        bool TakeRequest(Clock::time_point now);

        /// Bytes that the connection has queued, and those that it has sent or dropped.
        void Queue(std::size_t bytes);
        void Unqueue(std::size_t bytes);

        const Tally& group() const;
        const Tally& block() const;
        const Tally& server() const;

    private:
        Door* door_;
        Account* group_;
        Account* block_;
    };

    explicit Door(const ListenerOptions& options);

    /// None when the address has all that its group or block may have now, or opens connections too fast, or when
    /// the server is full.
    std::optional<Admission> Admit(const std::string& address, Clock::time_point now);

    /// Forgets the groups and blocks that hold no connection and have nothing left to recover.
    void Tidy(Clock::time_point now);

    Tally& server() { return server_; }

private:
    /// An address group or a block.
    struct Account {
        Account(TokenBucket::Rate newConnectionsRate, TokenBucket::Rate requestsRate, Clock::time_point now)
            : newConnections(newConnectionsRate, now), requests(requestsRate, now) {}

        Tally tally;
        TokenBucket newConnections;
        TokenBucket requests;
    };

    using Accounts = std::map<std::string, Account>;

    static Account& Find(Accounts& accounts, const std::string& name, TokenBucket::Rate newConnections,
                         TokenBucket::Rate requests, Clock::time_point now);

    /// The most connections that one address group may hold now. It shrinks as the server fills, so that a newcomer
    /// always finds room.
    std::size_t GroupShare() const;

    const std::size_t connections_;
    const std::size_t connectionsPerAddress_;
    const TokenBucket::Rate newConnectionsPerGroup_;
    const TokenBucket::Rate newConnectionsPerBlock_;
    const TokenBucket::Rate requestsPerGroup_;
    const TokenBucket::Rate requestsPerBlock_;
    Accounts groups_;
    Accounts blocks_;
    Tally server_;
};

/// A block's share of a bound that gives each group `groupShare`, held to what can be counted.
std::size_t BlockShare(std::size_t groupShare);

}  // namespace server
