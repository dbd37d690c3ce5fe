/*
 * Fills the settings panel and switches between its two pages, in the menu as well as over a
 * paused race. Whether MainUIManager::inst exists tells the two apart, and it decides on the close
 * button, the code field and the resuming of redeems. InitUI must fill the list of tabs before
 * anything selects a page, because SetSettingButton walks that list.
 */
#include "game/ui/settings/w_main_setting.h"

#include "engine/host/host.h"
#include "game/ads/ads_test.h"
#include "game/cloud/redeem.h"
#include "game/core/helpers/tab_page.h"
#include "game/core/language/language_text.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/sound_manager.h"
#include "game/core/user_config.h"
#include "game/core/user_info.h"
#include "game/core/version.h"
#include "game/racing/flow/go_manager.h"
#include "game/ui/first_start/w_set_name.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/pause/w_pause.h"

namespace game::inline Kelpra::inline Example {

void W_MainSetting::InitUI() {
    std::string channel(NameOf(UserConfig::Inst()->curQudao()));
    // Removes every underscore, not just a leading one: "_AB_C" becomes "ABC".
    std::erase(channel, '_');
    QudaoText->setText(channel);
    VersonText->setText(ApplicationVersion());

    settings = {{infoButton, InfoWindow}, {controlButton, ControlWindow}};
    // Each handler keeps its own copy of the button's handle, so it does not depend on the loop
    // variable.
    for (const auto& tab : settings) OnClick(tab.first, [this, button = tab.first] { SetSettingButton(button); });
    OnClick(ChangeNameButton, [this] { ChangeName(); });
    OnClick(CloseButton, [this] {
        ClickPauseContinue();
        // ClickPauseContinue closes this panel only, so the pause panel is closed here.
        UIMgr::ClosePanel<W_Pause>();
    });
    DuihuanmaInputField->onEndEdit.Add(*this, &W_MainSetting::SetDuihuanma);

    CloseButton->setShown(!MainUIManager::inst);
    // The code field is offered in the menu alone, and not on iOS.
    DuihuanmaInputField->setShown(MainUIManager::inst && host().platform() != Platform::Ios);
    CodeErrorText->setShown(false);
}

void W_MainSetting::OnShow() {
    if (QQText && UserConfig::Inst()->curQudao() == QUDAO::_Vorn) QQText->object().Destroy();
    // Each showing starts on the information page, whichever page was open before.
    SetSettingButton(infoButton);
    if (MainUIManager::inst) ResumeRedeems();
}

void W_MainSetting::SetSettingButton(Handle<Button> button) {
    // Goes through all tabs, so showing one page also hides the other.
    for (const auto& [tab, page] : settings) ShowTabPage(*tab, *page, tab == button);
}

void W_MainSetting::SetDuihuanma(const std::string& duihuanma) {
    const auto showError = [this](std::optional<TextKey> refusal) {
        // No refusal hides an error left by an earlier code.
        CodeErrorText->setShown(refusal.has_value());
        if (refusal) CodeErrorText->object().Get<LanguageText>()->SetLanguage(*refusal);
    };
    // The callback uses `this`, so WhileAlive ties it to the life of the panel.
    RedeemCode(duihuanma, WhileAlive(showError));
}

// Without a backend row there is no online play, so the name that creates the row must never cost a video.
void W_MainSetting::ChangeName() {
    // One missing value is enough: a stored name without an object id still goes straight to the
    // name panel.
    if (UserInfo::Inst().userName().empty() || store().GetText(UserInfo::OBJECTID).empty()) {
        watchChangeNameSuccess();
    } else {
        AdsTest::Inst()->WatchAD(ADS::CHANGENAME);
    }
    // Without an ad network there is no video to report, only the change of name.
    if (UserConfig::Inst()->curADType == ADTYPE::NONE) watchChangeNameSuccess();
}

void W_MainSetting::watchChangeNameSuccess() {
    UIMgr::OpenPanel<W_SetName>(UILevel::AlwayTop);
}

void W_MainSetting::ClickPauseContinue() {
    AdsTest::Inst()->HideBanner();
    SoundManager::Click();
    // The race is resumed before the panel closes itself.
    GOManager::ResumeRace();
    CloseSelf();
}

}  // namespace game::inline Kelpra::inline Example
