/*
 * Describes one long-lived object as a template and puts a copy of it into a scene on request.
 * DefinePlayContext has to run before AddPlayContext, which finds the template by the shared name
 * kTemplate. LoadingManager is added ahead of the overlay, because the overlay stores its loading
 * window in it.
 */
#include "content/scenes/play_context.h"

#include "content/ads/adverts.h"
#include "content/online/online.h"
#include "content/sound/sounds.h"
#include "content/ui/menu/loading_window.h"
#include "content/ui/ui_root.h"
#include "engine/core/assets.h"
#include "engine/ui/canvas.h"
#include "game/cloud/backend.h"
#include "game/core/dont_destroy_on_load.h"
#include "game/core/loading_manager.h"
#include "game/core/settings.h"
#include "game/core/sound_manager.h"
#include "game/core/user_config.h"

namespace content {
namespace {

using namespace game;

constexpr const char* kTemplate = "PlayContext";

void AddSound(Object& root) {
    WarmEffects();
    root.Add<AudioSource>();
    SoundManager& sound = root.Add<SoundManager>();
    // Behind "Sound/", each of these names matches a recipe in effects.cpp or engines.cpp; rename
    // both together.
    sound.daojishi = Load<Clip>("Sound/daojishi");
    sound.startSound = Load<Clip>("Sound/startSound");
    sound.danqiStartClip = Load<Clip>("Sound/danqiStart");
    sound.danqiEndClip = Load<Clip>("Sound/danqiEnd");
    sound.danqiClip = Load<Clip>("Sound/danqi");
}

void AddOverlay(Object& root, LoadingManager& context) {
    Object& canvas = root.CreateChild("Canvas");
    canvas.Add<Canvas>().order = kLoadingCanvas;
    canvas.Add<CanvasScaler>();
    canvas.Add<Raycaster>();

    context.loadingWindow = AddLoadingWindow(canvas);
    // Starts hidden, since the object outlives its scene and the window would otherwise cover
    // whatever is shown.
    context.loadingWindow->setShown(false);
    AddConnectionReadout(canvas, context);
}

}  // namespace

void DefinePlayContext() {
    DefineTemplate(kTemplate, [](Object& root) {
        root.Add<DontDestroyOnLoad>();
        LoadingManager& context = root.Add<LoadingManager>();
        root.Add<UserConfig>(settings());
        AddAdverts(root);
        root.Add<Backend>();
        AddSound(root);
        AddOverlay(root, context);
    });
}

void AddPlayContext() {
    Instantiate(kTemplate);
}

}  // namespace content
