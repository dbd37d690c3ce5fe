#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text. Each byte that belongs to no well-formed character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
