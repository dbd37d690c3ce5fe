#pragma once

namespace game {
class CarManager;
class MatchUIManger;
}  // namespace game

namespace content {

/// Defines the countdown's template.
void DefineHud();

/// Builds the head-up display on the controller's canvas, and fills the fields that both components have for it. The
/// player's car must be in the scene already.
void BuildHud(game::MatchUIManger& race, game::CarManager& car);

}  // namespace content
