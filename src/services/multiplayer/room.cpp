/*
 * Keeps the client's copy of a room and lays local writes over the changes the server orders. A
 * write shows at once and gathers in unsent_, TakeUnsent moves it to onTheirWay_, and Receive
 * drops it from there when it comes back.
 */
#include "services/multiplayer/room.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "protocol/wire.h"

namespace services {

void Player::setNickName(std::string_view nickName) {
    // The cut counts bytes and may split a character. If two bytes of a three-byte character
    // remain, the loop below removes both.
    nickName = nickName.substr(0, protocol::rooms::kMaxTextBytes);
    while (!protocol::IsUtf8(nickName)) nickName.remove_suffix(1);
    profile_.nickName = nickName;
}

void Player::SetProperty(std::string_view key, const PropertyValue& value) {
    profile_.properties.Set(key, value);
    if (isLocal_) unsent_.Set(key, value);
}

std::string ToString(const Player& player) {
    return fmt::format("#{} '{}'", player.actorNumber(), player.nickName());
}

PlayerRef Room::FindPlayer(Actor actor) const {
    for (const PlayerRef& player : players_) {
        if (player->actorNumber_ == actor) return player;
    }
    return nullptr;
}

void Room::SetProperty(std::string_view key, const PropertyValue& value) {
    if (players_.empty()) return;
    info_.properties.Set(key, value);
    unsent_.properties.Set(key, value);
}

void Room::setIsOpen(bool isOpen) {
    if (players_.empty()) return;
    isOpen_ = isOpen;
    unsent_.isOpen = isOpen;
}

void Room::Add(PlayerRef player) {
    player->isMasterClient_ = players_.empty();
    players_.push_back(std::move(player));
}

void Room::Remove(const PlayerRef& player) {
    player->isMasterClient_ = false;
    std::erase(players_, player);
    // The longest present member takes over; if the front did not change, this sets a flag that is
    // already set.
    if (!players_.empty()) players_.front()->isMasterClient_ = true;
}

std::size_t Room::CountObjects(Actor owner) const {
    return std::count_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.id.owner == owner; });
}

bool Room::HasObject(ObjectId id) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const auto& object) { return object.id == id; });
}

bool Room::RemoveObject(ObjectId id) {
    return std::erase_if(objects_, [&](const auto& object) { return object.id == id; }) > 0;
}

std::optional<Room::Change> Room::TakeUnsent() {
    if (unsent_.properties.empty() && !unsent_.isOpen) return std::nullopt;
    return onTheirWay_.emplace_back(std::exchange(unsent_, {}));
}

void Room::Receive(const Change& change, bool isOwn) {
    // Own changes are expected back in the order they were taken, so the oldest is the one
    // confirmed. Say a=1 is on its way when another's a=2 arrives: 2 is merged, then 1 is laid
    // over it again, and a still shows 1.
    if (isOwn && !onTheirWay_.empty()) onTheirWay_.pop_front();
    Show(change);
    for (const Change& later : onTheirWay_) Show(later);
    Show(unsent_);
}

void Room::Show(const Change& change) {
    info_.properties.Merge(change.properties);
    // A change without an open flag leaves the present one alone.
    isOpen_ = change.isOpen.value_or(isOpen_);
}

}  // namespace services
