/*
 * Polls for the escape key once a frame and starts the window's slide out, at the end of which
 * UIAniTween destroys the object.
 */
#include "game/core/helpers/exit.h"

#include "engine/input/input.h"
#include "game/core/helpers/ui_ani_tween.h"

namespace game {

void Exit::ClickCanle() {
    object().Get<UIAniTween>()->DestroyWindow();
}

void Exit::OnFrame() {
    if (input().KeyWentDown(Key::Escape)) ClickCanle();
}

}  // namespace game
