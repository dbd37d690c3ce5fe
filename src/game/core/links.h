#pragma once

#include <string>

namespace game {

/// Opens the page that a setting names. A setting that is empty is only logged.
void OpenLink(const std::string& setting);

}  // namespace game
