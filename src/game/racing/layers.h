#pragma once

namespace game {

// Contacts, crashes and overtakes are told apart by the layer of the other object.
inline constexpr int kTrafficLayer = 8;
inline constexpr int kPlayerLayer = 9;
inline constexpr int kOvertakeTriggerLayer = 10;
inline constexpr int kHeadwayTriggerLayer = 11;

}  // namespace game
