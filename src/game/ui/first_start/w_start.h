#pragma once

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"
#include "game/ui/first_start/w_language_init.h"

namespace game::inline Kelpra::inline Example {

struct W_StartData : UIPanelData {};

/// The splash, which a tap anywhere closes.
class W_Start : public GamePanel<W_StartData> {
public:
    static constexpr const char* NAME = "W_Start";

    Handle<Button> ScreenImage;
    /// Asks for the tap, unless the language has to be chosen first.
    Handle<Text> Prompt;

protected:
    void InitUI() override { CloseOnClick(ScreenImage); }
    // Disabled rather than hidden, or the choice of language would not reach it.
    void OnFrame() override { Prompt->setEnabled(!UIMgr::GetPanel<W_LanguageInit>()); }
};

}  // namespace game::inline Kelpra::inline Example
