/*
 * Picks the look once, at the start, from the isBrand setting: it textures the materials and shows
 * one set of badges while hiding the other.
 */
#include "game/ui/garage/main_car.h"

#include "game/core/user_config.h"

namespace game {

void MainCar::OnStart() {
    const bool branded = UserConfig::Inst()->isBrand;
    const std::vector<engine::TextureRef>& textures = branded ? haveTextures : nonTextures;
    // Textures are matched by index; at() throws if the list is shorter than mats.
    for (std::size_t i = 0; i < mats.size(); ++i) mats[i]->SetTexture(engine::Material::kMainTexture, textures.at(i));
    for (const auto& badge : haveBiaos) badge->setShown(branded);
    for (const auto& badge : noneBiaos) badge->setShown(!branded);
}

}  // namespace game
