/*
 * Runs the older continue window: pressing the video button ends the countdown, which destroys the
 * slider, before the continue video is requested.
 */
#include "game/ui/pause/legacy/over.h"

#include "game/ads/ads_test.h"
#include "game/core/panels/game_panel.h"

namespace game {

void OVER::setIsOverTime(bool running) {
    isOverTime_ = running;
    if (!running && slider) slider->object().Destroy();
}

void OVER::OnCreate() {
    inst = this;
    WireButton(*this, videoButton, [this] {
        setIsOverTime(false);
        AdsTest::Inst()->WatchAD(ADS::CONTINUE);
    });
}

}  // namespace game
