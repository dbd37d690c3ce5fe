/*
 * Picks the texture and one of two objects by isBrand, once at start; a cockpit without mat or
 * haveBiao skips that part.
 */
#include "game/racing/cockpit/car_body_manager.h"

#include "game/core/user_config.h"

namespace game {

void CarBodyManager::OnStart() {
    const bool branded = UserConfig::Inst()->isBrand;
    if (mat) mat->SetTexture(engine::Material::kMainTexture, branded ? haveTexture : nonTexture);
    if (!haveBiao) return;
    haveBiao->setShown(branded);
    nonBiao->setShown(!branded);
}

}  // namespace game
