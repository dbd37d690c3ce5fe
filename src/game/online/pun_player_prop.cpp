/*
 * Turns raw property tables into checked numbers and flags. Setters write their value straight
 * through, and the checks happen on reading, where a bad value becomes a default and not an error.
 * Most getters go through Within, Amount or Flag, while GetIsStart and GetCarID read the table
 * themselves. The Find functions hold the ranges for scene and match type; GetScenID and
 * GetNetworkMode only add the default.
 */
#include "game/online/pun_player_prop.h"

#include "engine/core/log.h"
#include "game/core/config/get_config.h"
#include "game/racing/race_mode.h"

namespace game {
namespace {

using services::Player;
using services::PropertyTable;
using services::Room;

constexpr int kDefaultCarID = 1;
constexpr int kDefaultSceneID = 1;

// Both limits are inclusive, and a value outside them is dropped, not clamped to the nearest
// limit. A float NaN fails the comparisons, so it comes out as none too.
template <class Number>
std::optional<Number> Within(const PropertyTable& table, std::string_view key, Number least, Number most) {
    const std::optional<Number> number = table.Get<Number>(key);
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

/// Times, distances, speeds and scores are never negative.
template <class Number>
Number Amount(const Player& player, std::string_view key) {
    // A score of -5 or 200000000 reads as 0, just like a missing one.
    return Within<Number>(player.properties(), key, 0, PunPlayerProp::kLargestNumber).value_or(0);
}

bool Flag(const PropertyTable& table, std::string_view key) {
    return table.Get<bool>(key).value_or(false);
}

}  // namespace

void PunPlayerProp::SetScore(Player& player, int newScore) {
    player.SetProperty(PlayerScoreProp, newScore);
}

int PunPlayerProp::GetScore(const Player& player) {
    return Amount<int>(player, PlayerScoreProp);
}

void PunPlayerProp::AddScore(Player& player, int scoreToAddToCurrent) {
    // Adding 12 to a stored 30 writes 42. Adding it to a missing or out-of-range score writes 12,
    // because the sum starts from the checked value.
    SetScore(player, GetScore(player) + scoreToAddToCurrent);
}

void PunPlayerProp::SetIsOver(Player& player, bool isOver) {
    player.SetProperty(PlayerIsOVerProp, isOver);
}

bool PunPlayerProp::GetIsOver(const Player& player) {
    return Flag(player.properties(), PlayerIsOVerProp);
}

void PunPlayerProp::SetTime(Player& player, float time) {
    player.SetProperty(PlayerTimeProp, time);
}

float PunPlayerProp::GetTime(const Player& player) {
    return Amount<float>(player, PlayerTimeProp);
}

void PunPlayerProp::SetIsStart(Player& player, bool isStart) {
    Log("set{}++{}", ToString(player), isStart);
    player.SetProperty(PlayerIsStartProp, isStart);
}

bool PunPlayerProp::GetIsStart(const Player& player) {
    const std::optional<bool> isStart = player.properties().Get<bool>(PlayerIsStartProp);
    // The log keeps a missing value, written as "fffalse", apart from a stored false, although the
    // caller gets false for both.
    Log("get{}++{}", ToString(player), !isStart ? "fffalse" : *isStart ? "true" : "false");
    return isStart.value_or(false);
}

void PunPlayerProp::SetIsReady(Player& player, bool isReady) {
    player.SetProperty(PlayerIsReadyProp, isReady);
}

bool PunPlayerProp::GetIsReady(const Player& player) {
    return Flag(player.properties(), PlayerIsReadyProp);
}

void PunPlayerProp::SetDistance(Player& player, float newDistance) {
    player.SetProperty(PlayerDistanceProp, newDistance);
}

float PunPlayerProp::GetDistance(const Player& player) {
    return Amount<float>(player, PlayerDistanceProp);
}

void PunPlayerProp::SetCarID(Player& player, int carID) {
    player.SetProperty(PlayerCarIDProp, carID);
}

int PunPlayerProp::GetCarID(const Player& player) {
    const int carID = player.properties().Get<int>(PlayerCarIDProp).value_or(kDefaultCarID);
    // A plain range would not do here, since the ID must name a row of the car table. One without
    // a row falls back to car 1.
    return GetConfig::Inst().carsConfig().GetIDCfg(carID) ? carID : kDefaultCarID;
}

void PunPlayerProp::SetSpeed(Player& player, float speed) {
    player.SetProperty(PlayerSpeedProp, speed);
}

float PunPlayerProp::GetSpeed(const Player& player) {
    return Amount<float>(player, PlayerSpeedProp);
}

void PunPlayerProp::SetIsFinish(Player& player, bool isFinish) {
    player.SetProperty(PlayerIsFinishProp, isFinish);
}

bool PunPlayerProp::GetIsFinish(const Player& player) {
    return Flag(player.properties(), PlayerIsFinishProp);
}

void PunPlayerProp::SetRoomAICount(Room& room, int aiCount) {
    room.SetProperty(RoomAICount, aiCount);
}

int PunPlayerProp::GetRoomAICount(const Room& room) {
    // Unlike Amount, this lets negative counts through, down to -100000000.
    return Within<int>(room.properties(), RoomAICount, -kLargestNumber, kLargestNumber).value_or(0);
}

void PunPlayerProp::SetScenID(Room& room, int sceneID) {
    room.SetProperty(SceneID, sceneID);
}

int PunPlayerProp::GetScenID(const Room& room) {
    return FindScenID(room.properties()).value_or(kDefaultSceneID);
}

void PunPlayerProp::SetNetworkMode(Room& room, int networkMode) {
    room.SetProperty(NetworkMode, networkMode);
}

int PunPlayerProp::GetNetworkMode(const Room& room) {
    return FindNetworkMode(room.properties()).value_or(0);
}

void PunPlayerProp::SetDirect(Room& room, bool direct) {
    room.SetProperty(IsNixing, direct);
}

bool PunPlayerProp::GetDirect(const Room& room) {
    return Flag(room.properties(), IsNixing);
}

void PunPlayerProp::SetIsFirstIn(Room& room, bool isFirstIn) {
    room.SetProperty(IsFirstIn, isFirstIn);
}

bool PunPlayerProp::GetIsFirstIn(const Room& room) {
    return Flag(room.properties(), IsFirstIn);
}

std::optional<int> PunPlayerProp::FindScenID(const PropertyTable& room) {
    // Scene IDs start at 1, so a stored 0 gives none here and scene 1 from GetScenID.
    return Within(room, SceneID, 1, kSceneCount);
}

std::optional<int> PunPlayerProp::FindNetworkMode(const PropertyTable& room) {
    // With three match types the range is 0 to 2, so a stored 3 gives none here and 0 from
    // GetNetworkMode.
    return Within(room, NetworkMode, 0, kMatchTypeCount - 1);
}

}  // namespace game
