/*
 * Sends the local car to the room as five numbers and drives the copies of other cars from them.
 * The owner sends its distance along the road, and a copy adds the local marker's z to it, so the
 * copy stands at the gap between the two distances. ReadState sets the target and the gap, and
 * OnFrame moves the car.
 */
#include "game/online/race/pun_car.h"

#include "engine/ui/text.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/race/pun_match_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/road/car_move_distance.h"

namespace game {

void PunCar::OnCreate() {
    photonView = object().Get<NetworkView>();
}

void PunCar::OnStart() {
    punMatchManager = PunMatchManager::inst;
    groundTrans = CarMoveDistance::Inst()->object();
    mycar = MyCar::Inst()->object();
    object().setPosition({correctPlayerPosX, 0, correctPlayerPosZ + MarkerZ()});
    if (const services::PlayerRef owner = photonView->owner()) playerNameText->setPlainText(owner->nickName());
}

// Gives 0 until OnStart has set groundTrans, so a state read earlier can still be worked out.
float PunCar::MarkerZ() const {
    return groundTrans ? groundTrans->position().z : 0;
}

PunCar::State PunCar::WriteState() {
    const float distance = -MarkerZ();
    const float x = object().position().x;
    // exchange stores the new distance and yields the last one: 400 stored and 450 now give 50.
    // The first send counts from 0.
    m_DistanceZ = distance - std::exchange(m_StoredPositionZ, distance);
    m_DistanceX = x - std::exchange(m_StoredPositionX, x);
    return {mycar->position().x, distance / UserInfo::photonCarPosScale, punMatchManager->rankingCount, m_DistanceZ,
            m_DistanceX};
}

void PunCar::ReadState(const State& state, float lagSeconds) {
    const std::optional<float> x = FloatAt(state, 0), distance = FloatAt(state, 1);
    const std::optional<int> place = IntAt(state, 2);
    const std::optional<float> gained = FloatAt(state, 3), slid = FloatAt(state, 4);
    // Checked before anything is stored, so a state that lacks a number leaves the car as it was.
    if (!x || !distance || !place || !gained || !slid) return;

    correctPlayerPosX = *x + lagSeconds * *slid;
    correctPlayerPosZ = *distance + lagSeconds * *gained;
    playerRankingText->setText(std::to_string(*place));

    const vec3 position = object().position();
    m_DistanceZ = std::abs(position.z - (correctPlayerPosZ + MarkerZ()));
    m_DistanceX = std::abs(position.x - correctPlayerPosX);
}

void PunCar::OnFrame() {
    if (photonView->isMine()) return object().setPosition(mycar->position());

    constexpr float kSendRate = services::MultiplayerClient::kSendRate;
    // Worked out anew each frame, since the marker moves as the local car drives: an owner at 500
    // and a marker at -450 put the copy at 50.
    const float nextZ = correctPlayerPosZ + MarkerZ();
    const float nextDistanceZ = m_DistanceZ;
    vec3 position = object().position();
    position = MoveToward(position, {correctPlayerPosX, 0, position.z}, m_DistanceX / kSendRate);
    position = MoveToward(position, {position.x, 0, nextZ}, nextDistanceZ / kSendRate);
    object().setPosition(position);
}

}  // namespace game
