#pragma once

#include <optional>
#include <string_view>

#include "game/core/language/language_text_enum.h"

namespace game {

/// What the player is told is wrong with a player's or a room's name before anybody is asked about it: it shows
/// nothing, or it hides a character that draws nothing inside, where it could pass for another name. None when it is
/// neither. Give it the name without such characters at its ends, which the game takes off what a player types.
std::optional<TextKey> NameFault(std::string_view name);

}  // namespace game
