#pragma once

#include "engine/ui/image.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_ScreenData : UIPanelData {};

/// The wipe behind which the menu changes its panels.
class W_Screen : public GamePanel<W_ScreenData> {
public:
    static constexpr const char* NAME = "W_Screen";

    /// Plays the wipe, if the menu is there to show one.
    static void Play();
    /// Keeps fingers off the panels beneath for the panel delay, as every wipe does. A panel that is about to be closed
    /// or covered would otherwise start a second change on top of the first.
    static void HoldTouches();
    /// For the bars, which lie above the wipe.
    static bool InTransition();

    Handle<Image> ScreenEft;
    MaterialRef material;
    /// False while the picture is masked; the tabs then take no clicks.
    bool isClick = true;

    /// Closes the picture to a line, opens it to an upright slit, and then to the whole screen.
    void SetScreen();

protected:
    void InitUI() override;

private:
    void TweenMask(vec4 target, float seconds, float delay, std::function<void()> then);
    void TweenShade(float alpha, float seconds, float delay, std::function<void()> then);

    Handle<PointerHandler> shield_;
    int holds_ = 0;
};

}  // namespace game::inline Kelpra::inline Example
