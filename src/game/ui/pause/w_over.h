#pragma once

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_OverData : UIPanelData {};

/// The offer to continue after a crash or when time is up. It ends in a revived car or in the results.
class W_Over : public GamePanel<W_OverData> {
public:
    static constexpr const char* NAME = "W_Over";

    Handle<Button> CancelButton, CoinButton, MovieButton;
    Handle<Text> titleText, needCoinText, movieRewardText;
    /// The running second, and the whole seconds left.
    Handle<Image> DownImage;
    Handle<Text> DownText;

    /// The offer is running out. The first attempt to take it stops that for good.
    bool isOverTime() const { return isOverTime_; }
    void setIsOverTime(bool running) { isOverTime_ = running; }

    /// Only a race's first continue can be had for a video.
    void RefreshMovieButton();

    void ClickCancel();
    void ClickCoin();
    void ClickContinue();
    /// Revives the car and closes the offer.
    void ContinueSuccess();

protected:
    void InitUI() override;
    void OnShow() override;

private:
    bool isOverTime_ = true;
};

}  // namespace game::inline Kelpra::inline Example
