#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

/// The results' bar of experience, which counts up point by point. All figures are totals since the first race.
struct ExperienceBar {
    engine::Handle<engine::Image> expTiao;
    engine::Handle<engine::Text> LvText, expText;

    /// Where the count ends, and where it stands.
    int lastExp = 0, curExp = 0;
    /// The level shown, where it begins and ends, and its span.
    int lv = 0;
    int preExp = 0, lvExp = 0, curLvExp = 0;
    /// The count is running.
    bool isSetExp = false;

    void ShowLevel(int level);
    void SetExpShow();
};

}  // namespace game
