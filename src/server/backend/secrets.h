#pragma once

#include <string>
#include <string_view>

namespace server {

/// Letters and digits that nobody can predict: enough never to repeat, and enough never to be guessed.
std::string NewRowId();
std::string NewToken();

/// A quick hash, for secrets that are too long and random to be guessed.
std::string HashToken(std::string_view token);

/// A salted Argon2id hash. Both functions take about a tenth of a second and 64 MiB.
std::string HashPassword(std::string_view password);
bool MatchesPassword(const std::string& hash, std::string_view password);

}  // namespace server
