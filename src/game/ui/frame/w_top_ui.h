#pragma once

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_TopUIData : UIPanelData {};

/// The menu's top bar. MainUIManager fills it, and every change of the coins shows at once.
class W_TopUI : public GamePanel<W_TopUIData> {
public:
    static constexpr const char* NAME = "W_TopUI";

    Handle<Text> MyCoinText, LvText, Name;
    /// The title of the ranked tier.
    Handle<Text> chengjiu;
    Handle<Object> LOGO;

protected:
    void InitUI() override;
};

}  // namespace game::inline Kelpra::inline Example
