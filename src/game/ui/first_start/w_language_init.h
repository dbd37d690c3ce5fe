#pragma once

#include "game/core/panels/game_panel.h"
#include "game/core/user_info.h"

namespace game::inline Kelpra::inline Example {

struct W_LanguageInitData : UIPanelData {};

/// The first run's choice of language, which also picks the server region and leads on to the name.
class W_LanguageInit : public GamePanel<W_LanguageInitData> {
public:
    static constexpr const char* NAME = "W_LanguageInit";

    Handle<Button> chineseButton, englishButton, koreaButton;

    void ClickChinese() { Choose(UserInfo::CHINESE, UserInfo::ServerEnum::CN); }
    void ClickEnglish() { Choose(UserInfo::ENGLISH, UserInfo::ServerEnum::AUTO); }
    void ClickKorean() { Choose(UserInfo::KOREA, UserInfo::ServerEnum::AUTO); }

    /// Ends the first run, and puts the stored language into effect.
    void SetLanguage();

protected:
    void InitUI() override;

private:
    void Choose(const char* language, UserInfo::ServerEnum region);
};

}  // namespace game::inline Kelpra::inline Example
