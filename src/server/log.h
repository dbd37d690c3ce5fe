#pragma once

#include <functional>
#include <string_view>

namespace server {

/// Takes the server's log lines, from any of its threads. No line holds a password, a token or a client's text.
using Log = std::function<void(std::string_view line)>;

}  // namespace server
