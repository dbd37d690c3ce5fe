#include "content/scenes/menu_scene.h"

#include "content/cars/showroom.h"
#include "content/scenes/play_context.h"
#include "content/ui/kit.h"
#include "content/ui/ui_root.h"
#include "engine/core/assets.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/loading_manager.h"
#include "game/online/pun_turn_manager.h"
#include "game/ui/frame/main_ui_manager.h"

namespace content {
namespace {

using namespace game;

/// Its object is a canvas, for the notices that are put under it.
void AddMenuController() {
    Object& object = Object::Create("MainUIManager");
    object.Add<Canvas>().order = kNoticeCanvas;
    object.Add<CanvasScaler>();
    object.Add<Raycaster>();
    object.Add<AudioSource>();

    MainUIManager& menu = object.Add<MainUIManager>();
    menu.lubiao = {Art("pictures/one_way"), Art("pictures/two_way")};
    for (const std::string mode : {"overtake", "racing", "speed", "random", "none"}) {
        menu.networkModeSprites.push_back(Art("pictures/match_" + mode));
    }
}

/// These would stall the panel that first shows them. They are made before the splash begins to move.
void PreloadPictures() {
    for (const char* page : {"map/island", "plates/backdrop"}) Preload(Art(page)->texture);
    for (const char* atlas : {"SpriteAtlas/Scenes", "SpriteAtlas/CarAtlas"}) {
        for (const auto& [name, sprite] : Load<SpriteAtlas>(atlas)->sprites) Preload(sprite->texture);
    }
    for (const std::string card : {"career", "endless", "speed", "online"}) Preload(Art("cards/" + card)->texture);
}

void BuildMenuScene() {
    AddPlayContext();
    BuildShowroom();
    PreloadPictures();
    AddMenuController();
    Object::Create("PunTurnManager").Add<PunTurnManager>();
}

}  // namespace

void DefineMenuScene() {
    DefineScene(LoadingManager::kMenuScene, BuildMenuScene);
}

}  // namespace content
