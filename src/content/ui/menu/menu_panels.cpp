/*
 * Gathers the menu's definitions behind one call and adds an atlas of five feature pictures.
 */
#include "content/ui/menu/menu_panels.h"

#include "content/ui/kit.h"
#include "engine/core/assets.h"

namespace content {

using namespace engine;

namespace {

std::shared_ptr<SpriteAtlas> MakeFunctionAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const std::string name : {"malu02", "speed03", "wifi02", "danqi_l", "shuangxiang"}) {
        // The key is the bare name, without the folder: "wifi02" finds the picture from
        // "features/wifi02".
        atlas->sprites[name] = Art("features/" + name);
    }
    return atlas;
}

}  // namespace

void DefineMenuPanels() {
    DefineMenuFrame();
    DefineGarage();
    DefineModeChoices();
    DefineCareerMap();
    DefineSettings();
    DefineMenuNotices();
    Define<SpriteAtlas>("SpriteAtlas/FunctionAtlas", MakeFunctionAtlas);
}

}  // namespace content
