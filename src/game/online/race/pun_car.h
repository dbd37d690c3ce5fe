#pragma once

#include "game/online/race/network_view.h"

namespace engine {
class Text;
}

namespace game {

class PunMatchManager;

/// A player's car as the others see it. On its owner's client it follows the local car and streams it; a copy moves
/// toward where its owner is, which along the road is the difference between the two players' distances.
class PunCar : public engine::Component, public NetworkStreamed {
public:
    /// The labels over the car, set by the template.
    engine::Handle<engine::Text> playerNameText;
    engine::Handle<engine::Text> playerRankingText;

    State WriteState() override;
    void ReadState(const State& state, float lagSeconds) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    float MarkerZ() const;

    engine::Handle<NetworkView> photonView;
    engine::Handle<engine::Object> groundTrans;  ///< The local race's distance marker.
    engine::Handle<engine::Object> mycar;
    engine::Handle<PunMatchManager> punMatchManager;

    /// On the owner: what was sent last.
    float m_StoredPositionZ = 0;
    float m_StoredPositionX = 0;

    /// On the owner the change since the last send; on a copy the gap that the last state left to close.
    float m_DistanceZ = 0;
    float m_DistanceX = 0;

    /// On a copy: the owner's distance and x, corrected for the lag.
    float correctPlayerPosZ = 0;
    float correctPlayerPosX = 0;
};

}  // namespace game
