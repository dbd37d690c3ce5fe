/*
 * Sends room events and turns received ones into local action. OnEvent checks who sent an event
 * and whether a waiting room is running, then passes it to RoomManager, to the traffic spawn or to
 * the finish countdown. A traffic car goes through TakeTraffic, which checks the payload, and
 * CreateNetworkAICar, which takes the car from the shared pool.
 */
#include "game/online/pun_turn_manager.h"

#include "engine/core/pool.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/race/pun_match_manager.h"
#include "game/online/rooms/room_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/traffic/ai_car.h"
#include "game/racing/units.h"
#include "game/ui/results/w_completed.h"

namespace game {
namespace {

/// Far more than an honest master client puts between the leader and the last player.
constexpr std::size_t kMostTrafficCars = 256;

// Does nothing without a race or outside an online race to the finish. The results panel, if there
// is one, is told of the first finisher even when this player's clock has already stopped.
void StartFinisherCountdown() {
    const Handle<MatchUIManger> race = MatchUIManger::Inst();
    if (!race || !IsOnlineRaceToFinish()) return;

    // Running out on a player whose race has ended would take its finish away.
    if (!race->isTimeStop) race->isCountDown = true;
    if (const auto results = UIMgr::GetPanel<W_Completed>()) results->isFirst = true;
}

}  // namespace

void PunTurnManager::SendMove(std::uint8_t evCode, const services::PropertyTable& moveHt,
                              services::Receivers receivers) {
    Multiplayer().RaiseEvent(evCode, moveHt, receivers, /*cached=*/evCode != EvCreateAICar);
}

void PunTurnManager::OnEvent(const services::RoomEvent& event) {
    const bool fromMaster = CurrentRoom().FindPlayer(event.sender)->isMasterClient();
    const std::optional<int> playerID = event.payload.Get<int>(UserInfo::PlayerID);
    const Handle<RoomManager> waitingRoom =
        RoomManager::inst && RoomManager::inst->running() ? RoomManager::inst : nullptr;
    switch (event.code) {
        case EvLoadScene:
            // A player can report only itself: the ID in the payload must equal the sender's. A
            // missing ID equals no sender, so it fails here as well, and the dereference is
            // reached only with a value.
            if (waitingRoom && playerID == event.sender) waitingRoom->OnClickLoadScene(*playerID);
            break;
        case EvLeavePlayer:
            if (waitingRoom && playerID && fromMaster) waitingRoom->OnClickPlayerLeaveRoom(*playerID);
            break;
        case EvCreateAICar:
            if (fromMaster) TakeTraffic(event.payload);
            break;
        case EvCountdown: StartFinisherCountdown(); break;
    }
}

void PunTurnManager::TakeTraffic(const services::PropertyTable& payload) {
    const auto name = payload.Get<std::string>(UserInfo::AICarName);
    const auto place = payload.Get<services::PropertyVector>(UserInfo::BonePos);
    if (!name || !place) return;
    const auto [x, y, z] = *place;
    // Only x needs a limit, because CreateNetworkAICar sets the height to 0 and takes z from the
    // local board.
    if (std::abs(x) > kRoadEdgeX) return;
    CreateNetworkAICar(*name, {x, y, z}, payload.Get<bool>(UserInfo::IsNixing).value_or(false));
}

void PunTurnManager::CreateNetworkAICar(const std::string& zombieName, vec3 pos, bool isNixingNetwork) {
    const Handle<PunMatchManager> board = PunMatchManager::inst;
    const Handle<Pool> pool = UserInfo::AISpawnPool();
    // The pool's count covers everything it has out, so with 256 spawned the next car is dropped,
    // not queued.
    if (!board || board->distancelst.empty() || pool->spawned().size() >= kMostTrafficCars) return;

    const Handle<Object> car = pool->Spawn(zombieName);
    if (!car) return;
    car->setPosition({pos.x, 0, board->TrafficZ()});
    car->Get<AICar>()->SetInit(isNixingNetwork);
}

}  // namespace game
