/*
 * Returns the version text that the build defines as a macro.
 */
#include "game/core/version.h"

namespace game {

const char* ApplicationVersion() {
    return PASSLANE_VERSION;
}

}  // namespace game
