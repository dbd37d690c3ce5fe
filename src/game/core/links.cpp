/*
 * Looks up an address in the settings by name and hands it to the host to open, or logs the
 * setting's name if the address is empty.
 */
#include "game/core/links.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "game/core/settings.h"

namespace game {

void OpenLink(const std::string& setting) {
    const std::string& link = settings().Text(setting);
    if (link.empty()) return engine::Log("The setting {} names no page to open", setting);
    engine::host().OpenUrl(link);
}

}  // namespace game
