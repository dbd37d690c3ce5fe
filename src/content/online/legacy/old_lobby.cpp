/*
 * Builds a mode window and an empty room window, and registers the first under a template path,
 * the second by its panel type.
 */
#include "game/online/legacy/old_lobby.h"

#include "content/online/screens.h"

namespace content {
namespace {

using namespace game;

void BuildModeWindow(Object& root) {
    NetworkModeWindow& mode = root.Add<NetworkModeWindow>();
    root.Add<UIAniTween>();
    PlaceAt(root, at::Centre({900, 400}));
    Object& window = AddWindow(root, "Window", at::Fill(), TextKey::gameMode);
    AddCloseButton(window).onClick.Add(mode, &NetworkModeWindow::ClickCanel);
    // Both click targets sit on the root, not on the buttons; this one is added in the same
    // expression that wires it.
    AddButton(window, "Connect", at::Centre(theme::kButtonSize), TextKey::online, {"wifi"})
        .onClick.Add(root.Add<PunTest>(), &PunTest::ClickPun);
}

void BuildCreateRoom(CreateRoom& panel) {
    AddWindow(panel, "Window", at::Centre({900, 600}), TextKey::createRoom);
}

}  // namespace

void DefineOldLobby() {
    DefineTemplate("UI/NetworkModeWindow", BuildModeWindow);
    DefinePanel(BuildCreateRoom);
}

}  // namespace content
