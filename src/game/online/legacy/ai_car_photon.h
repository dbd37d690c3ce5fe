#pragma once

#include "game/online/race/network_view.h"
#include "game/racing/traffic/ai_car.h"

namespace game {

/// A traffic car that one client drives and streams. Nothing spawns it: every client now makes its own traffic, on
/// the master client's word.
class AICarPhoton : public AICar, public NetworkStreamed {
public:
    /// The streamed twin of the traffic template of that name.
    static std::string TemplateOf(const std::string& name) { return "AICars_photon/" + name + "_photon"; }

    State WriteState() override;
    void ReadState(const State& state, float lagSeconds) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    engine::Handle<NetworkView> photonView;

    /// On the owner: the place along the road that was sent last.
    float m_StoredPositionZ = 0;
    /// On a copy: the owner's place along the road, and how far it may move toward it in a second's worth of sends.
    float correctPlayerPosZ = 0;
    float m_DistanceZ = 0;
};

}  // namespace game
