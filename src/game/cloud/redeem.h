#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/language/language_text_enum.h"

namespace game {

/// Redeems a gift code from the menu. `showError` is told what is wrong with it, or none when nothing is. The prize is
/// granted once the server has marked the code as used, whatever has been closed or loaded by then.
void RedeemCode(const std::string& code, std::function<void(std::optional<LanguageTextEnum>)> showError);

}  // namespace game
