#pragma once

#include "game/ui/tips/w_image_tip.h"

namespace game {

/// Beside the reward tip: keeps its video button in step with the ads.
class ImageTipUpdate : public Component {
    void OnFrame() override { object().Get<W_ImageTip>()->RefreshMovieButton(); }
};

}  // namespace game
