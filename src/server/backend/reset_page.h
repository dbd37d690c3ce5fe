#pragma once

#include <string>
#include <string_view>

#include "server/web/http.h"

namespace server {

inline constexpr char kResetPagePath[] = "/reset-password";

/// Asks for a new password and posts it back to the address that it came from, token and all.
HttpResponse ResetForm();

/// The text is the server's own, never a client's.
HttpResponse ResetNotice(unsigned status, std::string_view text);

}  // namespace server
