#pragma once

#include <string>
#include <string_view>

namespace server {

/// Runs the command, split at its spaces and without a shell, with the mail on its standard input. Blocks until it
/// has ended; throws when it cannot be run, fails or takes more than a few seconds.
void Sendmail(const std::string& command, std::string_view mail);

}  // namespace server
