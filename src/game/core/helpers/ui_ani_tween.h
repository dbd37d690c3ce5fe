#pragma once

#include "engine/ui/ui_rect.h"
#include "game/core/game_inst.h"

namespace game {

/// Slides the window on its object in when it starts, and out again when it is closed.
class UIAniTween : public Component {
public:
    /// Sliding in; sliding out to be hidden; at rest; sliding out to be destroyed.
    enum class UIAniState { SART, END, STOP, DESTROY };

    float speed = 1;  ///< Interface units per second. Starting replaces it.
    /// Where the window appears, rests and leaves to. With initPos.y at 0 it comes from the right and leaves left.
    vec3 initPos, startPos, endPos;
    UIAniState curUIAniState = UIAniState::SART;

    void Init();
    void SetUIAniState(UIAniState uiAniState) { curUIAniState = uiAniState; }
    void CloseWindow(bool isSound);
    void DestroyWindow() { SetUIAniState(UIAniState::DESTROY); }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// One frame's move. True on arrival, which leaves the window at rest.
    bool SlideTo(vec2 target, float tolerance);

    Handle<UiRect> myTrans;
};

}  // namespace game
