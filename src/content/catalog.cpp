/*
 * Starts the game in a fixed order: settings first, then a check that they and the tables can be
 * read, then the definitions, and last the scene, which is asked for by name and so must be
 * defined by then.
 */
#include "content/catalog.h"

#include "content/cars/cars.h"
#include "content/hud/hud.h"
#include "content/online/online.h"
#include "content/race/race_scene.h"
#include "content/scenes/login_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/play_context.h"
#include "content/sound/sounds.h"
#include "content/ui/cloud/leaderboards.h"
#include "content/ui/first_start/first_start.h"
#include "content/ui/menu/menu_panels.h"
#include "content/ui/rewards/rewards.h"
#include "content/ui/ui_root.h"
#include "content/worlds/world.h"
#include "game/core/config/get_config.h"
#include "game/core/settings.h"
#include "game/core/user_config.h"

namespace content {
namespace {

void ApplySettings(const LaunchOptions& options) {
    game::Settings& settings = game::settings();
    // The name decides: JSON that comes without one is ignored. The server is set afterwards, so
    // it wins over a "server" in the JSON.
    if (!options.settingsName.empty()) settings.Override(options.settingsName, options.settingsJson);
    if (!options.server.empty()) settings.SetText("server", options.server, "--server");
}

// Reading these now turns a mistake in them into one clear error instead of a menu that half works.
void CheckConfiguration() {
    // Builds a temporary and throws it away; the reading is the point, as it is for the three
    // calls below.
    game::UserConfig{game::settings()};
    game::GetConfig& config = game::GetConfig::Inst();
    config.carsConfig();
    config.levelsConfig();
    config.languagesConfig();
}

}  // namespace

void DefineEverything() {
    DefineSounds();
    DefineUiRoot();
    DefinePlayContext();
    DefineCars();
    DefineMenuPanels();
    DefineFirstStart();
    DefineLeaderboards();
    DefineLoginScene();
    DefineMenuScene();
    DefineOnline();
    DefineWorlds();
    DefineHud();
    DefineRewardPanels();
    DefineRaceScenes();
}

void Launch(const LaunchOptions& options) {
    ApplySettings(options);
    CheckConfiguration();
    DefineEverything();
    engine::LoadScene(options.scene);
}

}  // namespace content
