/*
 * Defines the root on which all panels stand: a canvas with its scaler, raycaster and camera, and
 * the manager that is given references to all four once they exist.
 */
#include "content/ui/ui_root.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/panels/k_layer_logic.h"
#include "game/core/panels/kui_manager.h"

namespace content {

using namespace game;

void DefineUiRoot() {
    DefineTemplate("UIRoot", [](Object& root) {
        Canvas& canvas = root.Add<Canvas>();
        // Above the race's HUD, but below notices, the loading screen and adverts.
        canvas.order = kPanelCanvas;
        Camera& camera = root.Add<Camera>();
        camera.layers = 0;  // Widgets are drawn over the scene without it.
        CanvasScaler& scaler = root.Add<CanvasScaler>();
        Raycaster& raycaster = root.Add<Raycaster>();
        root.Add<KLayerLogic>();

        KUIManager& manager = root.Add<KUIManager>();
        manager.mCanvas = canvas;
        manager.mCanvasScaler = scaler;
        manager.mGraphicRaycaster = raycaster;
        manager.mUICamera = camera;
    });
}

}  // namespace content
