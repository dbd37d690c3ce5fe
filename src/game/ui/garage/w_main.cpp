/*
 * Shows one car at a time and works out whether the player may drive, buy or test-drive it. Each
 * change of car goes through setCarIndex, which picks the config, and then CreateCar, which swaps
 * the model and refreshes the headlights, buttons and figures. The models and the engine's audio
 * source belong to MainUIManager, so this panel needs the menu scene, and the action buttons sit
 * on W_DownUI, which must be open as well.
 */
#include "game/ui/garage/w_main.h"

#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "game/core/config/get_config.h"
#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/garage/main_car.h"

namespace game::inline Kelpra::inline Example {
namespace {

constexpr Color kOfferOpen{0.7f, 1, 0.18f};
constexpr Color kOfferLocked{0.4f, 0.4f, 0.4f};

// What fills each bar.
constexpr float kFullScore = 50;
constexpr float kFullSpeedKmh = 500;
constexpr float kFullAcceleration = 20;
constexpr float kFullBrake = 100;
/// Acceleration is shown as the seconds that the first gear takes to reach this speed.
constexpr float kSprintKmh = 45;

// A length of 1 fills the bar, and nothing is clamped here: a score of 25 against 50 gives half a
// bar, while 60 would give 1.2.
void ShowStat(Text& label, std::string text, Image& bar, float length) {
    label.setText(std::move(text));
    bar.object().setLocalScale({length, 1, 1});
}

/// An offer shows its own caption or, greyed out, the level that it takes.
void ShowOffer(Button& button, Text& caption, Text& requirement, int lvLock) {
    // Reaching the level exactly is enough.
    const bool open = UserInfo::lv() >= lvLock;
    button.setShown(true);
    button.setInteractable(open);
    button.image()->setColor(open ? kOfferOpen : kOfferLocked);
    caption.setShown(open);
    requirement.setShown(!open);
    if (!open) requirement.object().Get<LanguageText>()->SetLanguage(TextKey::requiresLv, {std::to_string(lvLock)});
}

}  // namespace

void W_Main::InitUI() {
    OnClick(LightButton, [this] { setIsLight(!isLight()); });
    OnClick(enginSoundButton, [this] { EngineSound(); });
    OnClick(leftButton, [this] { NextCar(false); });
    OnClick(rightButton, [this] { NextCar(true); });
}

void W_Main::OnShow() {
    // Must come before CreateCar, which indexes this list with at(). Models made on an earlier
    // visit keep their places.
    MainUIManager::inst->cars.resize(GetConfig::Inst().carsConfig().GetCount());
    setCarIndex(LoadingManager::Inst()->carConfig()->index);
    CreateCar();
    // Comes after CreateCar, because switching the lights needs a model in myCar. They are on if
    // nothing has been saved yet.
    setIsLight(store().GetInt(UserInfo::ISLIGHT, 1) == 1);
}

void W_Main::setCarIndex(int index) {
    const CarsConfig& cars = GetConfig::Inst().carsConfig();
    // With 8 cars, index 8 becomes 0 and index -1 becomes 7.
    _mCarIndex = index >= cars.GetCount() ? 0 : index < 0 ? cars.GetCount() - 1 : index;
    carConfig = cars.GetIndexCfg(_mCarIndex);
}

void W_Main::setIsLight(bool on) {
    _mIsLight = on;
    store().SetInt(UserInfo::ISLIGHT, on);
    lightImage->setColor(on ? kGreen : kGrey);
    ShowHeadlights();
}

void W_Main::CreateCar() {
    MainUIManager& menu = *MainUIManager::inst;
    Handle<Object>& model = menu.cars.at(carIndex());
    if (!model) model = Instantiate("MyCars/" + carConfig->model);
    // The old model is hidden before the new one is shown. When the garage reopens on the same car
    // both are one object, and the other order would leave it hidden.
    if (menu.myCar) menu.myCar->setShown(false);
    menu.myCar = model;
    model->setShown(true);

    ShowHeadlights();
    SetIsBuy();
    ShowStats();
    // Only an owned car is remembered; one unlocked for a test drive is not.
    if (UserInfo::OwnsCar(carConfig->ID)) store().SetInt(UserInfo::CHUSHICAR, carIndex());
}

void W_Main::ShowHeadlights() {
    MainUIManager::inst->myCar->Get<MainCar>()->light->setShown(isLight());
}

void W_Main::ShowStats() {
    const CarConfig& car = *carConfig;
    nameText->setText(car.name);
    ShowStat(*scoreTipText, fmt::format("X {}", car.score), *scoreLineImage, car.score / kFullScore);
    ShowStat(*speedTipText, fmt::format("{}KM/H", car.thdDang), *speedLineImage, car.thdDang / kFullSpeedKmh);
    // The text and the bar run opposite ways: a firUpSpeed of 9 reads 5.0s with the bar at 0.45,
    // and one of 15 reads 3.0s with the bar at 0.75.
    ShowStat(*upSpeedTipText, fmt::format("{:.1f}s", kSprintKmh / car.firUpSpeed), *upspeedLineImage,
             car.firUpSpeed / kFullAcceleration);
    ShowStat(*brakeTipText, std::to_string(car.brake), *brakeLineImage, car.brake / kFullBrake);
}

void W_Main::SetIsBuy() {
    W_DownUI& bar = *UIMgr::GetPanel<W_DownUI>();
    const CarConfig& car = *carConfig;
    const bool forSale = car.coinMoney != 0;
    // A car is drivable if it is owned, or if it has no price, the level is reached and its test
    // drive is unlocked. A car with a price can't be had by test drive.
    const bool drivable = UserInfo::OwnsCar(car.ID) || (!forSale && UserInfo::lv() >= car.lvLock && testDrive[car.ID]);
    // Done before the tab check below, so the race car is set whichever tab is selected. A car
    // that isn't drivable leaves the previous choice in place.
    if (drivable) LoadingManager::Inst()->setCarConfig(&car);

    for (const auto& action : {bar.PlayButton, bar.BuyButton, bar.TestDriveButton}) action->setShown(false);
    // The garage outlasts a change of tab by a moment, and must leave no button behind over the next panel.
    if (bar.lastButton != bar.CarportButton) return;

    if (drivable) {
        bar.PlayButton->setShown(true);
    } else if (forSale) {
        bar.CarMoneyText->setText(std::to_string(car.coinMoney));
        ShowOffer(*bar.BuyButton, *bar.buyText, *bar.buyNeedLvText, car.lvLock);
    } else {
        ShowOffer(*bar.TestDriveButton, *bar.TestDrvieText, *bar.TestDrvieneedLvText, car.lvLock);
    }
}

void W_Main::NextCar(bool isRight) {
    setCarIndex(carIndex() + (isRight ? 1 : -1));
    CreateCar();

    // The preview belongs to the car that has just left, so it is cut off, its clock is reset and
    // the new car's engine can be heard at once.
    MainUIManager::inst->enginSound->Stop();
    MainUIManager::inst->engineTimes = 0;
    isEngineSound = true;
}

void W_Main::EngineSound() {
    if (!isEngineSound) return;
    const ClipRef clip = engine::Load<Clip>("Sound/CarEngine/" + carConfig->engineSound + "/1/sound_001");
    // Without a clip the preview stays ready, as isEngineSound is cleared only once a sound has
    // been started.
    if (!clip) return;

    engineSoundLength = clip->seconds();
    MainUIManager::inst->enginSound->PlayOneShot(clip, SoundManager::Inst()->soundVolume);
    isEngineSound = false;
}

}  // namespace game::inline Kelpra::inline Example
