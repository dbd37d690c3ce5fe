#pragma once

#include <string>
#include <vector>

namespace bench {

/// Launches the real game once in each language, visits every panel of the menu, and prints how long the first frame
/// takes and how long it stays, the worst frame while each panel opens, and the median frame once it stands.
void RunMenu(const std::vector<std::string>& languages);

}  // namespace bench
