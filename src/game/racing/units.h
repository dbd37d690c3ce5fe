#pragma once

#include <array>

// The player's car stays at z = 0 and only slides along x; the road and the traffic move toward it.
namespace game {

/// World units a second that the road and the traffic move for each km/h.
inline constexpr float kUnitsPerKmh = 0.35f;
inline constexpr float kKmPerUnit = 0.0005f;
inline constexpr int kSectionLength = 48;
inline constexpr std::array<float, 4> kLaneX{-5.5f, -1.8f, 1.8f, 5.5f};
/// How far from the middle of the road the player's car can go.
inline constexpr float kRoadEdgeX = 6.6f;

}  // namespace game
