/*
 * Tests for a blank name first, then for a hidden character, and returns the first fault.
 */
#include "game/ui/first_start/name_fault.h"

#include "protocol/names.h"

namespace game {

std::optional<TextKey> NameFault(std::string_view name) {
    if (protocol::IsBlankName(name)) return TextKey::failedNameNull;
    if (protocol::HoldsInvisibleCharacter(name)) return TextKey::failedNameInvisible;
    return std::nullopt;
}

}  // namespace game
