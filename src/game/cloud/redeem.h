#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/language/language_text_enum.h"

namespace game {

/// Redeems a gift code from the menu. `showError` is told what is wrong with it, or none when nothing is. The prize is
/// granted once the server has marked the code as used, whatever has been closed or loaded by then.
///
/// A code sent to be marked stays in the store until its prize has been paid and saved, so that neither a crash of
/// the game nor a lost answer costs the prize; ResumeRedeems then asks for it again.
void RedeemCode(const std::string& code, std::function<void(std::optional<LanguageTextEnum>)> showError);

/// Asks again for each code whose answer has not been paid. Call it whenever the player may redeem.
void ResumeRedeems();

}  // namespace game
