#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace protocol {

/// The most that a decoded message may hold.
struct WireLimits {
    std::size_t bytes = 64 * 1024;
    std::size_t depth = 8;      ///< Arrays and maps inside each other.
    std::size_t values = 4096;  ///< Values of every kind, at all depths together.
};

/// The value as MessagePack.
std::string Pack(const nlohmann::json& value);

/// The one MessagePack value in bytes that anybody may have written. None when they are malformed, go on after the
/// value, pass a limit or hold text that is not UTF-8. It never throws, and allocates in proportion to the bytes
/// received, whatever lengths they declare. Numbers may still be infinite or not a number.
std::optional<nlohmann::json> Unpack(std::string_view bytes, const WireLimits& limits = {});

/// Whether the text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace protocol
