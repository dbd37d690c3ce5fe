#pragma once

#include <string_view>

namespace protocol {

/// Whether a player's or a room's name would show nothing on a board or in a list: it is empty, or made only of white
/// space and of characters that draw no mark of their own, such as the Hangul fillers, the blank Braille pattern and
/// the zero-width joiners. A byte that belongs to no UTF-8 character shows something.
bool IsBlankName(std::string_view name);

/// The name without the characters at its ends that draw nothing, white space among them.
std::string_view TrimName(std::string_view name);

/// Whether the name holds a character that draws nothing, which would let it pass for another, as "Bob" followed by a
/// zero-width space passes for "Bob". Only the plain space is welcome, and only between other characters, as in
/// "Bob Smith": at an end it shows nothing, and every other space looks like it.
bool HoldsInvisibleCharacter(std::string_view name);

}  // namespace protocol
