#pragma once

#include "engine/ui/button.h"
#include "game/online/rooms/waiting_room.h"

namespace game {

/// The waiting room of a ranked match. With two players in it, each client counts down by itself and starts the race.
class RankingRoomManager : public WaitingRoom {
public:
    static constexpr float kCountSeconds = 5;

    /// Set by the template: the count, and the button that leaves, which is hidden while the count runs.
    Handle<Text> daojishiText;
    Handle<Button> backButton;

    void SetPlayers() override;

    static int GetCarID(const services::Player& player);

    /// The custom room's way of starting, on a player's word. The event hub does not send it here.
    void OnClickLoadScene(services::Player& player);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLeftRoom() override;

    void StopCount();
    /// From here on, leaving counts as a defeat.
    void BeginRace();

    float daojishi = kCountSeconds;
    bool isDaojishi = false;
};

}  // namespace game
