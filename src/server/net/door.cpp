/*
 * Counts connections, unsent bytes and request tokens at three levels: address group, block of
 * groups and server. Admission looks up or creates both accounts, checks room, then takes tokens.
 * The admission it returns keeps pointers into the account maps, charges its traffic there and
 * gives its place back when destroyed. Tidying must therefore leave an account alone while it
 * still counts a connection.
 */
#include "server/net/door.h"

#include <algorithm>
#include <limits>

#include "server/address_group.h"
#include "server/net/listener.h"

namespace server {
namespace {

/// Once only a tenth of the connections are left, an address that holds this many gets no more: enough for two games
/// of two connections each and a browser that loads the phone build, so that a household still plays. The rest are
/// for the addresses that have few or none.
constexpr std::size_t kHouseholdConnections = 8;
constexpr std::size_t kReserveDivisor = 10;

TokenBucket::Rate BlockRate(TokenBucket::Rate groupRate) {
    return {.perSecond = groupRate.perSecond * kBlockShareInGroups, .burst = groupRate.burst * kBlockShareInGroups};
}

}  // namespace

std::size_t BlockShare(std::size_t groupShare) {
    // Dividing first detects a product that would wrap around; such a bound becomes the largest
    // countable value instead.
    constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();
    return groupShare > kMost / kBlockShareInGroups ? kMost : groupShare * kBlockShareInGroups;
}

Door::Door(const ListenerOptions& options)
    : connections_(options.connections),
      connectionsPerAddress_(options.connectionsPerAddress),
      newConnectionsPerGroup_(options.newConnectionsPerAddress),
      newConnectionsPerBlock_(BlockRate(options.newConnectionsPerAddress)),
      requestsPerGroup_(options.requestsPerAddress),
      requestsPerBlock_(BlockRate(options.requestsPerAddress)) {}

Door::Account& Door::Find(Accounts& accounts, const std::string& name, TokenBucket::Rate newConnections,
                          TokenBucket::Rate requests, Clock::time_point now) {
    // The rates and `now` matter only for a new name; an existing account keeps its buckets as
    // they are. Map nodes stay put, so references survive other insertions and erasures.
    return accounts.try_emplace(name, newConnections, requests, now).first->second;
}

std::optional<Door::Admission> Door::Admit(const std::string& address, Clock::time_point now) {
    // Leaving here when full also keeps the subtraction in GroupShare from going below zero.
    if (server_.connections >= connections_) return std::nullopt;
    Account& group = Find(groups_, AddressGroup(address), newConnectionsPerGroup_, requestsPerGroup_, now);
    Account& block = Find(blocks_, AddressBlock(address), newConnectionsPerBlock_, requestsPerBlock_, now);
    const std::size_t share = GroupShare();
    if (group.tally.connections >= share || block.tally.connections >= BlockShare(share)) return std::nullopt;
    if (!group.newConnections.Take(now)) return std::nullopt;
    if (!block.newConnections.Take(now)) {
        // The group paid first, so a refusal by the block must not cost it a token.
        group.newConnections.Refund();
        return std::nullopt;
    }
    return Admission(*this, group, block);
}

std::size_t Door::GroupShare() const {
    // With 1000 connections allowed, 899 in use leave 101, more than 100, so the full share holds;
    // at 900 the household cap applies.
    const bool roomy = connections_ - server_.connections > connections_ / kReserveDivisor;
    return roomy ? connectionsPerAddress_ : std::min(connectionsPerAddress_, kHouseholdConnections);
}

void Door::Tidy(Clock::time_point now) {
    // An account is remembered while it is short of tokens, or leaving would refill them.
    for (Accounts* accounts : {&groups_, &blocks_}) {
        std::erase_if(*accounts, [now](const auto& entry) {
            const Account& account = entry.second;
            return account.tally.connections == 0 && account.newConnections.IsFull(now) && account.requests.IsFull(now);
        });
    }
}

Door::Admission::Admission(Door& door, Account& group, Account& block) : door_(&door), group_(&group), block_(&block) {
    for (Tally* tally : {&group_->tally, &block_->tally, &door_->server_}) ++tally->connections;
}

// The place moves without being counted again; the emptied source has no door, so its destructor
// takes nothing off.
Door::Admission::Admission(Admission&& other) noexcept
    : door_(std::exchange(other.door_, nullptr)), group_(other.group_), block_(other.block_) {}

Door::Admission::~Admission() {
    if (!door_) return;
    // Only the connection count is given back here, so queued bytes must have been unqueued
    // before.
    for (Tally* tally : {&group_->tally, &block_->tally, &door_->server_}) --tally->connections;
}

bool Door::Admission::TakeRequest(Clock::time_point now) {
    if (!group_->requests.Take(now)) return false;
    if (block_->requests.Take(now)) return true;
    group_->requests.Refund();
    return false;
}

void Door::Admission::Queue(std::size_t bytes) {
    for (Tally* tally : {&group_->tally, &block_->tally, &door_->server_}) {
        tally->queuedBytes += bytes;
        // The peak only rises here, and Unqueue leaves it alone, so a burst can still be seen
        // after it has drained.
        tally->mostQueuedBytes = std::max(tally->mostQueuedBytes, tally->queuedBytes);
    }
}

void Door::Admission::Unqueue(std::size_t bytes) {
    // The counts are unsigned: taking off more than was queued would wrap them round to huge
    // values.
    for (Tally* tally : {&group_->tally, &block_->tally, &door_->server_}) tally->queuedBytes -= bytes;
}

const Tally& Door::Admission::group() const {
    return group_->tally;
}

const Tally& Door::Admission::block() const {
    return block_->tally;
}

const Tally& Door::Admission::server() const {
    return door_->server_;
}

}  // namespace server
