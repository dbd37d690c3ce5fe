#pragma once

#include "engine/ui/button.h"

namespace game {

/// Shows the page of a chosen tab. Any other page is hidden, and its tab faded.
inline void ShowTabPage(engine::Button& tab, engine::Object& page, bool chosen) {
    constexpr float kFadedAlpha = 0.2f;
    page.setShown(chosen);
    tab.image()->setColor(tab.image()->color().WithAlpha(chosen ? 1 : kFadedAlpha));
}

}  // namespace game
