#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/online/network_callbacks.h"

namespace game {

class MatchUIManger;

/// The live board of an online race. The race controller adds it to its own object. Every frame it publishes the local
/// player's clock, distance and speed, orders all players and fills the board's rows. It also brings the other
/// players' cars onto the road, and leads back to the menu when the connection is lost.
class PunMatchManager : public NetworkCallbacks {
public:
    /// One player's standing in this frame.
    struct Player {
        services::PlayerRef MPhotonPlayer;
        std::string Name;
        int Score = 0;
        int CarID = 0;
        float Time = 0;
        float Distance = 0;
    };

    static inline engine::Handle<PunMatchManager> inst;
    static engine::Handle<PunMatchManager> GetInst() { return inst; }

    /// The local player's place, from 1.
    int rankingCount = 1;

    /// The room's players by score in overtake matches, else by distance; and by distance, farthest first. Ties keep
    /// the order of the player list, so all clients agree. Both are empty until the board has started, and stay
    /// as they are once the room is left.
    std::vector<Player> lst;
    std::vector<Player> distancelst;

    /// By car ID.
    std::vector<engine::SpriteRef> carSprites;

    void UpdateScore(int score);

    /// Tells the room that the local player has reached the results. From then on the player's "time" in an overtake
    /// match is the race's running time until then, in place of the clock.
    void SendOver();
    /// Where new traffic appears on the local road: out of sight ahead of the leader. `distancelst` must hold one.
    float TrafficZ() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPlayerLeftRoom(const services::PlayerRef& player) override;
    void OnPlayerChanged(const services::PlayerRef& player) override;
    void OnObjectCreated(const services::NetworkObject& object) override;
    void OnDisconnected() override;

    void Publish();
    void Order();
    void ShowRowsInUse();
    void FillRows();
    void FillRow(engine::Object& row, const Player& player) const;

    engine::Handle<MatchUIManger> matchUI;
    engine::Handle<engine::Object> ground;  ///< The distance marker, whose z falls as the car drives.
    std::vector<engine::Handle<engine::Object>> rankTextManager;
    std::optional<float> raceTime_;
};

}  // namespace game
