#pragma once

#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_PrivacyData : UIPanelData {};

/// The privacy statement. Its texts come from its template.
class W_Privacy : public GamePanel<W_PrivacyData> {
public:
    static constexpr const char* NAME = "W_Privacy";

    Handle<Button> CloseButton;

protected:
    void InitUI() override { CloseOnClick(CloseButton); }
};

}  // namespace game::inline Kelpra::inline Example
