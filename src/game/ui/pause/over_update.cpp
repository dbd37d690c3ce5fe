/*
 * Drives the continue offer frame by frame and cancels it when the count runs out.
 */
#include "game/ui/pause/over_update.h"

#include "engine/core/time.h"
#include "game/ui/pause/w_over.h"

namespace game {

void OverUpdate::OnFrame() {
    W_Over& offer = *object().Get<W_Over>();
    offer.RefreshMovieButton();
    if (!offer.isOverTime()) return;

    times -= deltaTime();
    if (times <= kEndSeconds) {
        times = kStartSeconds;
        return offer.ClickCancel();
    }
    // At 7.25 the image is a quarter full and the text reads 7.
    offer.DownImage->setFillAmount(times - std::trunc(times));
    offer.DownText->setText(std::to_string(static_cast<int>(times)));
}

}  // namespace game
