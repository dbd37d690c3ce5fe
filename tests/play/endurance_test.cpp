/*
 * Wears the game down with random touches, repeated races and kills in the middle of a purchase.
 * The monkey and kill tests drive a game through Player commands and judge it by its answers and
 * its store. The Endurance tests call the engine's and the game's singletons directly, which lets
 * them plant faults and count objects.
 */
#include <chrono>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/storage/store.h"
#include "game/core/loading_manager.h"
#include "support/race_test.h"

namespace support {
namespace {

using testing::HasSubstr;

json RichPlayer() {
    return ReturningPlayer({{"MYCOIN", 200'000}, {"LV", 15}, {"ACTIVELEVEL", 30}});
}

struct Outing {
    const char* name;
    json store;
    const char* adNetwork;
};

class MonkeyTest : public testing::TestWithParam<Outing> {};

TEST_P(MonkeyTest, BreaksNothing) {
    Player player(GetParam().store, {"--frame-rate", "20"}, {{"adNetwork", GetParam().adNetwork}});
    const json report = json::parse(player.Do("monkey 400"));
    EXPECT_GT(report["touches"].size(), 30) << "it got nowhere: " << report;
}

// The lambda's name ends the test's name, as in Players/MonkeyTest.BreaksNothing/Poor. GoogleTest
// needs these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Players, MonkeyTest,
                         testing::Values(Outing{"New", nullptr, "CHUANSHANJIA"},
                                         Outing{"Poor", ReturningPlayer(), "YOMOB"},
                                         Outing{"Rich", RichPlayer(), "NONE"}),
                         [](const auto& outing) { return outing.param.name; });

using Endurance = RaceTest;

TEST_F(Endurance, TheMonkeyNoticesADeadEndADebtAndAnException) {
    options.frameRate = 10;
    LaunchToMenu();
    game::LoadingManager::Inst()->SetLoading(true);
    EXPECT_THAT(Try("monkey 400"), HasSubstr("no way out"));

    game::LoadingManager::Inst()->After(1, [] { throw std::runtime_error("planted"); });
    EXPECT_THAT(Try("monkey 5"), HasSubstr("an exception was logged"));
    // Without this the planted exception would still be listed during the next step, which is
    // about the debt alone.
    exceptions.clear();

    engine::store().SetInt("MYCOIN", -1);
    EXPECT_THAT(Try("monkey 5"), HasSubstr("negative"));
}

TEST_F(Endurance, RacesLeaveNothingBehindInTheMenu) {
    // Counts components under their object's name: an object with three components adds 3, and
    // namesakes share an entry. A leftover object and a leftover component therefore both change
    // the map.
    const auto census = [this] {
        game::LoadingManager::Inst()->LeaveFor(game::LoadingManager::kMenuScene);
        Wait(1);
        std::map<std::string, int> counts;
        for (const auto& root : engine::RootObjects()) {
            for (const auto& part : root->GetBelow<engine::Component>(engine::Reach::All))
                ++counts[part->object().name()];
        }
        return counts;
    };
    const auto tour = [&] {
        for (int scene = 1; scene <= 3; ++scene) {
            StartRun(game::GAMEMODE::ENDLESS, true, scene);
            Crash();
            Do("until W_Over");
        }
        return census();
    };
    LaunchToMenu();
    // The first tour is the baseline, not the fresh menu, so things that are loaded once and then
    // kept do not count as leftovers.
    const auto first = tour();
    EXPECT_EQ(tour(), first);
}

TEST(Killing, NeverLosesAPurchaseNorLeavesHalfOfOne) {
    constexpr int kKills = 10;
    const int fortune = RichPlayer()["MYCOIN"];
    engine::Random random(1);
    for (int kill = 0; kill < kKills; ++kill) {
        Player player(RichPlayer(), {"--frame-rate", "10"}, {{"adNetwork", "NONE"}});
        // Leaves BuyButton held down, so the price is read before the release that sets off the
        // purchase.
        const auto reachForNextCar = [&] {
            player.Tap("W_Main/rightButton");
            player.Do("press BuyButton");
            return std::stoi(player.TextAt("CarMoneyText"));
        };
        player.Tap("W_Start/ScreenImage");

        // The first purchase shows how long one takes, so that the kill can fall anywhere in the second.
        const int firstPrice = reachForNextCar();
        const auto before = std::chrono::steady_clock::now();
        player.Do("release BuyButton");
        const auto purchaseTime = std::chrono::steady_clock::now() - before;
        const int secondPrice = reachForNextCar();
        player.Do("state\nrelease BuyButton");  // Waits only for the first answer.
        std::this_thread::sleep_for(purchaseTime * random.Float());
        player.Kill();

        player.Restart();
        const bool hasSecond = player.Stored("ISBUYCAR2") == 1;
        EXPECT_EQ(player.Stored("ISBUYCAR1"), 1);
        // With prices of, say, 3,000 and 5,000, the 200,000 coins must have become 192,000 if the
        // second car is owned and 197,000 if not. Anything else is half a purchase.
        EXPECT_EQ(player.Stored("MYCOIN"), fortune - firstPrice - (hasSecond ? secondPrice : 0));
        EXPECT_EQ(player.Stored("CHUSHICAR"), hasSecond ? 2 : 1);
    }
}

}  // namespace
}  // namespace support
