#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "game/online/network_callbacks.h"

namespace game {

/// The hub of room events. The menu scene and every race scene hold exactly one.
class PunTurnManager : public NetworkCallbacks {
public:
    static constexpr std::uint8_t TurnManagerEventOffset = 0;
    static constexpr std::uint8_t EvMove = 1;
    static constexpr std::uint8_t EvFinalMove = 2;
    /// "PlayerID" is ready; when that is the master client, the race is to start.
    static constexpr std::uint8_t EvLoadScene = 3;
    /// The master client removes "PlayerID" from the waiting room.
    static constexpr std::uint8_t EvLeavePlayer = 4;
    /// The master client spawns the traffic car "AICarName" in the lane of "BonePos", oncoming when "IsNixing".
    static constexpr std::uint8_t EvCreateAICar = 5;
    /// The first player has finished, and the others' countdown begins.
    static constexpr std::uint8_t EvCountdown = 6;

    /// Raises a room event; outside a room nothing happens. Players who join later get it too, unless it is traffic.
    static void SendMove(std::uint8_t evCode, const services::PropertyTable& moveHt, services::Receivers receivers);

    /// Spawns a traffic car ahead of the leader, in the lane of `pos`.
    void CreateNetworkAICar(const std::string& zombieName, engine::vec3 pos, bool isNixingNetwork);

private:
    void OnEvent(const services::RoomEvent& event) override;
    void TakeTraffic(const services::PropertyTable& payload);
};

}  // namespace game
