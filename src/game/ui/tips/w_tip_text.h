#pragma once

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_TipTextData : UIPanelData {
    enum class TipType { NoCoin, NoLv, RequiresLv };

    TipType tipType{};
};

/// A short notice that grows in, and shrinks away at a tap. An opener calls SetTip or writes TipText itself.
class W_TipText : public GamePanel<W_TipTextData> {
public:
    static constexpr const char* NAME = "W_TipText";
    using TipType = W_TipTextData::TipType;

    Handle<Image> TipImage;
    Handle<Text> TipText;

    void SetTip(TipType tipType, int lv);

protected:
    void InitUI() override;
    void OnShow() override;

private:
    void TweenFill(float amount, std::function<void()> then);
};

}  // namespace game::inline Kelpra::inline Example
