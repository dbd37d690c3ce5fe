/*
 * Drives a traffic car on the client that owns it and eases the copies toward the place that the
 * owner streams. WriteState sends the car's offset from the CarMoveDistance object and the change
 * since the last send. ReadState turns these into a target offset, to which OnFrame adds the
 * marker position of the copy's own client. The owner alone decides in OnLateFrame when the car
 * has left the race.
 */
#include "game/online/legacy/ai_car_photon.h"

#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/online/race/pun_match_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/road/car_move_distance.h"
#include "game/racing/road/ground_manager.h"

namespace game {
namespace {

// Where it leaves the race, in world units.
constexpr float kAheadOfTheLeader = 500;
constexpr float kBehindTheLast = 10;

float MarkerZ() {
    return CarMoveDistance::Inst()->object().position().z;
}

}  // namespace

void AICarPhoton::OnStart() {
    AICar::OnStart();
    SetInit(false);
    photonView = object().Get<NetworkView>();
}

void AICarPhoton::OnFrame() {
    if (photonView->isMine()) return Drive(/*pullsAway=*/MatchUIManger::Inst()->isGameOver);
    const vec3 position = object().position();
    const vec3 target(position.x, 0, correctPlayerPosZ + MarkerZ());
    object().setPosition(MoveToward(position, target, m_DistanceZ / services::MultiplayerClient::kSendRate));
}

// The bounds come from the first and last entries of distancelst, so it must run from the leader
// to the last player. With those at 900 and 600, the car stays while it is between 590 and 1400.
void AICarPhoton::OnLateFrame() {
    const std::vector<PunMatchManager::Player>& players = PunMatchManager::inst->distancelst;
    if (!photonView->isMine() || players.empty()) return;
    const float along = object().position().z + GroundManager::Inst()->travel();
    const float front = players.front().Distance + kAheadOfTheLeader;
    const float rear = players.back().Distance - kBehindTheLast;
    if (along > rear && along < front) return;
    NetworkDestroy(object());
    PunPlayerProp::SetRoomAICount(CurrentRoom(), PunPlayerProp::GetRoomAICount(CurrentRoom()) - 1);
}

AICarPhoton::State AICarPhoton::WriteState() {
    const float along = object().position().z - MarkerZ();
    m_DistanceZ = along - std::exchange(m_StoredPositionZ, along);
    return {along, m_DistanceZ};
}

void AICarPhoton::ReadState(const State& state, float lagSeconds) {
    const std::optional<float> along = FloatAt(state, 0), gained = FloatAt(state, 1);
    if (!along || !gained) return;
    // An offset of 40 that gained 2, with a lag of 0.5 seconds, gives a target of 41.
    correctPlayerPosZ = *along + lagSeconds * *gained;
    m_DistanceZ = std::abs(object().position().z);
}

}  // namespace game
