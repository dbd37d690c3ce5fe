/*
 * Runs the waiting room of a ranked match up to the start of the race. SetPlayers starts the
 * countdown when exactly two players are in the room and stops it otherwise, and OnFrame begins
 * the race when the count runs out. The master's click can begin it earlier, once everyone is
 * ready.
 */
#include "game/online/rooms/ranking_room_manager.h"

#include "engine/core/time.h"
#include "game/core/loading_manager.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/online/results/ranked_outcome.h"
#include "game/online/rooms/waiting_room_panels.h"

namespace game {

int RankingRoomManager::GetCarID(const services::Player& player) {
    return PunPlayerProp::GetCarID(player);
}

void RankingRoomManager::OnStart() {
    SetPlayers();
    TakeRoom();
}

void RankingRoomManager::SetPlayers() {
    for (int index = 0; index < players->childCount(); ++index) FillRow(index);
    if (CurrentRoom().players().size() != 2) return StopCount();
    backButton->setShown(false);
    daojishiText->setShown(true);
    // daojishi is left as it is, so a call during the count, as after a ready click, does not
    // start it over.
    isDaojishi = true;
}

void RankingRoomManager::StopCount() {
    backButton->setShown(true);
    daojishiText->setShown(false);
    daojishi = kCountSeconds;
    isDaojishi = false;
}

void RankingRoomManager::OnFrame() {
    if (!isDaojishi || !Multiplayer().inRoom()) return;
    daojishi -= deltaTime();
    // The cast drops the fraction, so 2.9 shows 2 and the last second shows 0.
    daojishiText->setText(std::to_string(static_cast<int>(daojishi)));
    if (daojishi > 0) return;
    // Clears isDaojishi first, so the next frame does not begin the race again.
    StopCount();
    BeginRace();
}

void RankingRoomManager::BeginRace() {
    // Stores the race as lost before it starts, so one that is never settled still counts.
    RankedOutcome::Begin();
    StartRace();
}

void RankingRoomManager::OnLeftRoom() {
    StopCount();
    LoadingManager::Inst()->ClosePanel<W_RankingRoom>();
    ReturnToLobby(RoomType::RANKING);
}

void RankingRoomManager::OnClickLoadScene(services::Player& player) {
    if (player.isMasterClient()) {
        if (CurrentRoom().players().size() > 1 && EveryoneIsReady()) BeginRace();
        return;
    }
    if (player.isLocal()) backButton->setShown(false);
    PunPlayerProp::SetIsReady(player, true);
    SetPlayers();
}

}  // namespace game
