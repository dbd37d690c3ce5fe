#pragma once

#include <string_view>

namespace protocol {

/// Whether a player's or a room's name would show nothing on a board or in a list: it is empty, or made only of white
/// space and of characters that draw no mark of their own, such as the Hangul fillers, the blank Braille pattern and
/// the zero-width joiners. Those are welcome between visible characters. Text that is not UTF-8 shows something.
bool IsBlankName(std::string_view name);

}  // namespace protocol
