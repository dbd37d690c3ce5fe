#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text. Each byte that belongs to no well-formed character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The text without the white space at either end: every character that Unicode counts as white space, such as the
/// tab, the line breaks, the no-break space and the full-width space of Chinese and Korean keyboards. Bytes that belong
/// to no well-formed character are kept as they are.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace engine
