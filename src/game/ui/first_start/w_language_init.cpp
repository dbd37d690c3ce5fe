/*
 * Stores the language that the player picks, refreshes the visible texts and goes on to the name
 * panel. Each button goes through Choose, which sets the server region last.
 */
#include "game/ui/first_start/w_language_init.h"

#include "engine/ui/canvas.h"
#include "game/core/config/get_config.h"
#include "game/core/helpers/ui_manager.h"
#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/ui/first_start/w_set_name.h"

namespace game::inline Kelpra::inline Example {

void W_LanguageInit::InitUI() {
    OnClick(chineseButton, [this] { ClickChinese(); });
    OnClick(englishButton, [this] { ClickEnglish(); });
    OnClick(koreaButton, [this] { ClickKorean(); });
}

void W_LanguageInit::Choose(const char* language, UserInfo::ServerEnum region) {
    // Written before SetLanguage, which works from the stored language.
    store().SetText(UserInfo::LANGUAGE, language);
    SetLanguage();
    // SetLanguage has already closed this panel, so nothing here uses its members.
    UserInfo::Inst().setSever(region);
}

void W_LanguageInit::SetLanguage() {
    store().SetInt(LoadingManager::kFirstRunDoneKey, 1);
    SoundManager::Click();
    GetConfig::Inst().GetLanguages();
    // The scene's interface and the panels' canvas are refreshed separately, both after the
    // languages are loaded.
    LanguageText::RefreshBelow(UIManager::SceneInterface(), Reach::Visible);
    LanguageText::RefreshBelow(KUIManager::Instance().mCanvas->object(), Reach::Visible);
    CloseSelf();
    UIMgr::OpenPanel<W_SetName>(UILevel::AlwayTop);
}

}  // namespace game::inline Kelpra::inline Example
