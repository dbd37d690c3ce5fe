#pragma once

#include "content/ui/kit.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"

// The parts of the head-up display. The middle of the screen is left to the road, and its sides at half height to
// the cockpit's mirrors.
namespace content::hud {

inline constexpr float kEdge = 28;
inline constexpr engine::Color kCyan = engine::Rgb(0x4ad8ff);

/// Numerals with a dark rim, which stay readable straight on the road or the sky.
engine::Text& AddRimmedLabel(Parent parent, std::string name, const Place& place, const Words& words, float size,
                             engine::Color color = {});

/// The score, the clock, the dial and the goal.
void AddReadouts(engine::Object& root, game::RaceHud& hud);
/// What comes and goes: the mission, the combo, and the gains of overtakes and checkpoints.
void AddPopups(engine::Object& root, game::RaceHud& hud, game::CarManager& car);
/// The three layouts of driving controls.
void AddControls(engine::Object& root, game::RaceHud& hud, game::CarManager& car);
void AddLiveBoard(engine::Object& root, game::RaceHud& hud);
void BuildCountdown(engine::Object& root);

}  // namespace content::hud
