#include "content/scenes/menu_scene.h"

#include "content/scenes/play_context.h"
#include "game/core/loading_manager.h"

namespace content {

using namespace game;

void DefineMenuScene() {
    DefineScene(LoadingManager::kMenuScene, [] { AddPlayContext(); });
}

}  // namespace content
