/*
 * Browses, buys and test-drives cars in the menu's garage, and checks the headlight switch and the
 * engine preview. The car on display and the car that will race are separate: garage().carIndex()
 * gives the first and RaceCar() the second, and they differ while a car that is not owned is
 * shown. Tests set up ownership, level and coins through the stored values passed to LaunchToMenu,
 * and launch again to begin from another state.
 */
#include "game/core/config/get_config.h"
#include "game/core/loading_manager.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/garage/main_car.h"
#include "game/ui/garage/w_main.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace support;

class Garage : public GameTest {
protected:
    /// The first car that is for sale, or that is for test drives only.
    static CarConfig CarOnOffer(bool forSale) {
        for (const CarConfig& car : GetConfig::Inst().carsConfig().cars) {
            // A price of zero marks a car that can only be test-driven. Car 0 is left out of both
            // kinds.
            if (car.ID != 0 && (car.coinMoney != 0) == forSale) return car;
        }
        throw std::logic_error("no such car");
    }
    static W_Main& garage() { return *UIMgr::GetPanel<W_Main>(); }
    static int RaceCar() { return LoadingManager::Inst()->carConfig()->ID; }

    // Goes by the car's index, not its ID. Browsing wraps round, so going right reaches any car in
    // the garage from wherever it stands.
    void BrowseTo(const CarConfig& car) {
        while (garage().carIndex() != car.index) Tap("rightButton");
    }
};

TEST_F(Garage, BrowsingWrapsAndOnlyAnOwnedCarBecomesTheRaceCar) {
    LaunchToMenu(ReturningPlayer({{"ISBUYCAR1", 1}}));
    Tap("leftButton");
    EXPECT_EQ(garage().carIndex(), GetConfig::Inst().carsConfig().GetCount() - 1);
    EXPECT_EQ(RaceCar(), 0);
    EXPECT_FALSE(Sees("W_DownUI/PlayButton"));

    Tap("rightButton");
    EXPECT_EQ(garage().carIndex(), 0);
    Tap("rightButton");
    EXPECT_TRUE(Sees("W_DownUI/PlayButton"));
    // Moves on from the owned car 1 to one that is not owned; the race car must stay at 1.
    Tap("rightButton");
    EXPECT_EQ(RaceCar(), 1);
    EXPECT_EQ(Stored("CHUSHICAR"), 1);

    const auto& models = MainUIManager::inst->cars;
    EXPECT_EQ(std::count_if(models.begin(), models.end(), [](auto model) { return model && model->shown(); }), 1);
}

TEST_F(Garage, ACarTakesTheLevelAndTheWholePrice) {
    // Plenty of coins but no level: money alone must not open the purchase.
    LaunchToMenu(ReturningPlayer({{"MYCOIN", 1'000'000}}));
    const CarConfig car = CarOnOffer(true);
    const std::string owned = "ISBUYCAR" + std::to_string(car.ID);
    BrowseTo(car);
    EXPECT_EQ(TextAt("buyNeedLvText"), "Requires level " + std::to_string(car.lvLock));
    // Try hands back the outcome instead of failing the test, which is needed where a tap is meant
    // to be refused.
    EXPECT_NE(Try("tap BuyButton"), "ok");

    // One coin short of the price, at exactly the level required. The tap is accepted, but it ends
    // in a tip and neither coins nor ownership change.
    LaunchToMenu(ReturningPlayer({{"LV", car.lvLock}, {"MYCOIN", car.coinMoney - 1}}));
    BrowseTo(car);
    Tap("BuyButton");
    EXPECT_TRUE(Sees("W_ImageTip"));
    EXPECT_EQ(Stored("MYCOIN"), car.coinMoney - 1);
    EXPECT_EQ(Stored(owned), nullptr);

    LaunchToMenu(ReturningPlayer({{"LV", car.lvLock}, {"MYCOIN", car.coinMoney}}));
    BrowseTo(car);
    Tap("BuyButton");
    EXPECT_EQ(TextAt("MyCoinText"), "0");
    EXPECT_EQ(Stored(owned), 1);
    // The chosen car is stored by index, whereas ownership is stored under the car's ID.
    EXPECT_EQ(Stored("CHUSHICAR"), car.index);
    EXPECT_EQ(RaceCar(), car.ID);
    EXPECT_TRUE(Sees("W_DownUI/PlayButton"));
    EXPECT_FALSE(Sees("BuyButton"));
}

TEST_F(Garage, ATestDriveLastsUntilTheNextVisitToTheMenu) {
    // With no ad network the test drive begins at the tap, without a video to sit through.
    LaunchToMenu(ReturningPlayer({{"LV", 15}}), {{"adNetwork", "NONE"}});
    const CarConfig car = CarOnOffer(false);
    BrowseTo(car);
    Tap("TestDriveButton");
    EXPECT_TRUE(Sees("W_DownUI/PlayButton"));
    EXPECT_EQ(RaceCar(), car.ID);
    // The test car races but is not saved as the choice, which is why the next visit to the menu
    // goes back to car 0.
    EXPECT_EQ(Stored("CHUSHICAR"), 0);

    LoadingManager::Inst()->LeaveFor(LoadingManager::kMenuScene);
    Wait(1);
    EXPECT_EQ(RaceCar(), 0);
    EXPECT_EQ(garage().carIndex(), 0);
}

TEST_F(Garage, ARefreshWhileTheTabChangesLeavesNoOfferOverTheNextPanel) {
    LaunchToMenu();
    Tap("OptionsButton");
    // Called directly, because it has to happen while the wipe is still running, when the garage's
    // panel is on its way out.
    UIMgr::GetPanel<W_Main>()->NextCar(true);
    Wait(1);
    EXPECT_FALSE(Sees("BuyButton"));
}

TEST_F(Garage, HeadlightsStayAsSwitchedOnEveryCarAndAfterARestart) {
    // Looks up the current car on each call, since browsing puts another one in its place.
    const auto lit = [] { return MainUIManager::inst->myCar->Get<MainCar>()->light->shown(); };
    LaunchToMenu();
    EXPECT_TRUE(lit());
    Tap("LightButton");
    Tap("rightButton");
    EXPECT_FALSE(lit());

    // Passing nullptr keeps what the launch before has saved, so this acts as a restart of the
    // same player's game.
    LaunchToMenu(nullptr);
    EXPECT_FALSE(lit());
}

TEST_F(Garage, TheEnginePreviewIsReadyAgainWhenItEndsOrTheCarChanges) {
    LaunchToMenu();
    Tap("enginSoundButton");
    Wait(garage().engineSoundLength / 2);
    // If the preview lasted 2 seconds, the presses would come at 0 and 1 and the last check at
    // 2.1. A preview begun anew by the second press would run until 3 and not be ready yet.
    Tap("enginSoundButton");
    EXPECT_FALSE(garage().isEngineSound);
    Wait(garage().engineSoundLength / 2 + 0.1);
    EXPECT_TRUE(garage().isEngineSound) << "the second press must not have begun it anew";

    Tap("enginSoundButton");
    Tap("rightButton");
    EXPECT_TRUE(garage().isEngineSound);
}

}  // namespace
}  // namespace game
