/*
 * Copies the stored settings into the controls at the start, and afterwards stores and applies
 * each change as it is made. The same window serves the menu and a paused race, so the handlers
 * test whether the car, the race display or the menu exists before touching it. Several controls
 * get their value before their listener is added, which keeps opening the window from counting as
 * a change. Choosing a server while connected takes two steps, a disconnect and then a connection
 * made from OnDisconnected.
 */
#include "game/ui/settings/setting_manager.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/ads/ads_test.h"
#include "game/core/config/get_config.h"
#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/go_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/sound/car_engine_sound.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/tips/mirror_tip.h"

namespace game {
namespace {

constexpr int kControlModes = 3;
/// By LanguageType.
constexpr std::array kLanguagesOwnNames{"中文", "ENGLISH", "한국어"};
/// The steering factor with the slider at its left end.
constexpr float kLeastSensitivity = 0.5f;

// Moves one place round a ring of `count` values. Going back adds count - 1 instead of subtracting
// 1, which keeps the remainder from turning negative: with three values, back from 0 gives 2, and
// forward from 2 gives 0. The value must not be negative.
int Step(int value, bool forward, int count) {
    return (value + (forward ? 1 : count - 1)) % count;
}

void ApplySensitivity(float value) {
    // A slider at 0 gives the factor 0.5, and one at 0.5 gives 1. Without a car, as in the menu,
    // there is nothing to apply.
    if (const auto car = CarManager::Inst()) car->sensitivyty = value + kLeastSensitivity;
}

// The stored flag is the reverse of the toggle: 0 means that the speed is shown.
bool SpeedHidden() {
    return store().GetInt(UserInfo::ENABLESPEEDIMAGE) != 0;
}

void RefreshTexts() {
    if (const auto race = MatchUIManger::Inst()) {
        // Hidden texts too: a paused race has hidden its whole display.
        LanguageText::RefreshBelow(race->object(), Reach::All);
    } else {
        if (const auto menu = MainUIManager::inst) LanguageText::RefreshBelow(menu->object(), Reach::Visible);
        LanguageText::RefreshBelow(LoadingManager::Inst()->object(), Reach::Visible);
    }
    LanguageText::RefreshBelow(KUIManager::Instance().mCanvas->object(), Reach::All);
}

}  // namespace

void SettingManager::OnStart() {
    // Read before SetCaozuo, which uses it to pick the sprite.
    caozuoModeCount = UserInfo::Inst().caozuoMode();
    SetCaozuo();
    StartLanguage();
    soundSlider->setValue(UserInfo::StoredVolume(UserInfo::SOUND));
    musicSlider->setValue(UserInfo::StoredVolume(UserInfo::MUSIC));
    // Only now, so that showing the stored sensitivity stores nothing.
    sensitivitySlider->onChanged.Add(*this, &SettingManager::SetSensitivity);
    StartToggles();
    if (nameTipText) nameTipText->setShown(false);
    StartServers();
}

void SettingManager::StartLanguage() {
    const auto stored = std::find(kLanguageNames.begin(), kLanguageNames.end(), store().GetText(UserInfo::LANGUAGE));
    // The position in kLanguageNames becomes the enum value, so that array, the array of own names
    // and LanguageType must keep the same order. An unknown name leaves the default in place.
    if (stored != kLanguageNames.end()) languageType = static_cast<LanguageType>(stored - kLanguageNames.begin());
    languageID = static_cast<int>(languageType);
    // This also writes the language back, so an unknown stored name is replaced by the default's.
    SetLanguage();
}

void SettingManager::StartToggles() {
    enableSpeedImageToggle->setIsOn(!SpeedHidden());
    if (enableMirrorToggle) {
        // The two optional toggles are set before they are listened to. Otherwise opening the
        // window with the mirror on would bring up the mirror tip.
        enableMirrorToggle->setIsOn(UserInfo::mirrorOn());
        enableMirrorToggle->onChanged.Add(*this, &SettingManager::SetMirrorIEnable);
    }
    if (enableADToggle) {
        enableADToggle->setIsOn(AdsTest::Inst()->isOpenBanner());
        enableADToggle->onChanged.Add(*this, &SettingManager::SetShowADEnable);
    }
}

void SettingManager::StartServers() {
    serverDropDown->setOptions({UserInfo::kServerNames.begin(), UserInfo::kServerNames.end()});
    // The index in the list is cast to and from ServerEnum, so kServerNames must follow the order
    // of the enum. Set before the listener is added, or opening the window would start a
    // reconnect.
    serverDropDown->setValue(static_cast<int>(UserInfo::Inst().sever()));
    serverDropDown->onChanged.Add(*this, &SettingManager::SetServer);
}

void SettingManager::ClickCaozuo(bool isRight) {
    SoundManager::Click();
    caozuoModeCount = Step(caozuoModeCount, isRight, kControlModes);
    // The mode is stored first, because SetCaozuo asks UserInfo for the sensitivity again.
    UserInfo::Inst().setCaozuoMode(caozuoModeCount);
    SetCaozuo();
}

void SettingManager::SetCaozuo() {
    // There must be a sprite for each mode, since at() throws on a missing one.
    caozuoImage->setSprite(caozuoSprite.at(caozuoModeCount));
    sensitivitySlider->setValue(UserInfo::Inst().sensitivity());
    // Applied directly, because on the first call the slider has no listener yet that would do it.
    ApplySensitivity(sensitivitySlider->value());
}

void SettingManager::SetSensitivity(float value) {
    UserInfo::Inst().setSensitivity(value);
    ApplySensitivity(value);
}

void SettingManager::SetVolume(float value) {
    store().SetFloat(UserInfo::SOUND, value);
    SoundManager::Inst()->Volume();
    // The engine has its own volume call and exists only with a car, so it is updated separately.
    if (CarEngineSound::inst) CarEngineSound::inst->SetVolum();
}

void SettingManager::SetMusic(float value) {
    store().SetFloat(UserInfo::MUSIC, value);
    SoundManager::Inst()->Volume();
}

void SettingManager::ClickLanguage(bool isRight) {
    SoundManager::Click();
    languageID = Step(languageID, isRight, kLanguageNames.size());
    SetLanguage();
    // Comes after SetLanguage, so that the texts are refreshed with the new language loaded.
    RefreshTexts();
}

void SettingManager::SetLanguage() {
    // Stored before the calls below, which depend on the current language.
    store().SetText(UserInfo::LANGUAGE, std::string(kLanguageNames[languageID]));
    languageText->setText(kLanguagesOwnNames[languageID]);
    if (qqObj) qqObj->setShown(UserInfo::isChinese());
    GetConfig::Inst().GetLanguages();
    if (MainUIManager::inst) MainUIManager::inst->SetTopUI();
}

void SettingManager::SetSpeedUIEnable(bool isEnadble) {
    // The toggle also reports being set to the stored "hidden" when the window opens, which is no click.
    if (isEnadble || !SpeedHidden()) SoundManager::Click();
    if (const auto race = MatchUIManger::Inst()) race->speedText->object().parent()->setShown(isEnadble);
    // Stored after the test for the click sound. Stored earlier, switching the display off would
    // look like the window opening with it hidden, and would stay silent.
    store().SetInt(UserInfo::ENABLESPEEDIMAGE, isEnadble ? 0 : 1);
}

void SettingManager::SetMirrorIEnable(bool isEnadble) {
    // Silent when the toggle goes off while the stored mirror is off as well, since that changes
    // no setting.
    if (isEnadble || UserInfo::mirrorOn()) SoundManager::Click();
    if (isEnadble) {
        // Switching on stores nothing here. The tip is given the toggle and takes over from this
        // point, whereas switching off is stored at once.
        Instantiate(MirrorTip::kTemplate, object().parent()).Get<MirrorTip>()->mirrorToggle = enableMirrorToggle;
    } else {
        store().SetInt(UserInfo::MIRROR, 0);
    }
}

void SettingManager::SetShowADEnable(bool isEnadble) {
    AdsTest& ads = *AdsTest::Inst();
    // Compared before the new value is set, so a report that changes nothing makes no sound.
    if (isEnadble != ads.isOpenBanner()) SoundManager::Click();
    ads.setIsOpenBanner(isEnadble);
    if (isEnadble) {
        ads.ShowBanner(AdsTest::BannerType::TOP);
    } else {
        ads.DestroyBanner();
    }
}

void SettingManager::SetServer(int serverValue) {
    SoundManager::Click();
    UserInfo::Inst().setSever(static_cast<UserInfo::ServerEnum>(serverValue));
    if (Multiplayer().isConnected()) {
        // The server is already stored at this point. Without a connection no disconnect would
        // follow, so the other branch connects by itself.
        Multiplayer().Disconnect();  // OnDisconnected then connects to the new region.
    } else {
        ConnectToChosenServer();
    }
}

void SettingManager::OnDisconnected() {
    ConnectToChosenServer();
}

void SettingManager::ClickBack() {
    SoundManager::Click();
    object().Get<UIAniTween>()->DestroyWindow();
}

void SettingManager::ClickContinue() {
    SoundManager::Click();
    AdsTest::Inst()->WatchAD(ADS::CONTINUE);
}

void SettingManager::ContinueSuccess() {
    // Needs a running race, as the new object is placed under its display.
    Instantiate(GOManager::kTemplate, MatchUIManger::Inst()->object());
    // Removed at once, without the UIAniTween that ClickBack goes through.
    object().Destroy();
}

}  // namespace game
