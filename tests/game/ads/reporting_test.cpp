/*
 * Drives races and application events in the real game, then compares the lines written to the
 * logger and analytics journals with the ones expected. The journals grow as the game runs, so a
 * test either checks a whole journal from its launch or notes its length first and compares only
 * what was added. Journal waits for the background writer and drops the time from each entry,
 * which makes exact comparison possible. Both the content and the order of the lines count.
 */
#include "game/ads/advert_test.h"
#include "game/ads/app_logger.h"
#include "game/core/loading_manager.h"
#include "game/core/settings.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using ReportingTest = AdvertTest;

TEST_F(ReportingTest, RacesLeaveTheirStagesAndEventsInOrder) {
    LaunchOn("CHUANSHANJIA");
    const std::string name = LoadingManager::Inst()->carConfig()->name;

    StartLevel(1);
    Do("autopilot on");
    ASSERT_TRUE(DriveToTheEnd());
    Do("autopilot off");
    Do("until W_ImageTip 10");
    // The won level ends in a tip, which has to be closed before the next level is started.
    Tap("W_ImageTip/OKButton");

    StartLevel(2);
    race().setTimes(0);
    Tap("W_Over/CancelButton");

    // An endless run is ended by a crash. It has no pass or fail, so its stage closes in the log
    // without an onPassFail line.
    StartRun(GAMEMODE::ENDLESS, true);
    Crash();
    Tap("W_Over/CancelButton");
    Do("until W_Completed 5");

    const std::string event = "onEvent " + name;
    EXPECT_THAT(Journal("logger.jsonl"),
                ElementsAre("init true Main", "onStart",                                                       //
                            "onSubStart 1", event + " 1", event + " @last", "onPassFail true", "onSubEnd 1",   //
                            "onSubStart 2", event + " 2", event + " @last", "onPassFail false", "onSubEnd 2",  //
                            "onSubStart ENDLESS_TWOWAY", event + " ENDLESS_TWOWAY", event + " @last",
                            "onSubEnd ENDLESS_TWOWAY"));
    // Checks only the source at the end of a bonus line and leaves the amount open. "bonus 120 2"
    // would match bonusFrom(" 2"); the space keeps a source such as 12 from matching.
    const auto bonusFrom = [](const char* source) { return AllOf(StartsWith("bonus "), testing::EndsWith(source)); };
    EXPECT_THAT(Journal("analytics.jsonl"),
                ElementsAre("start true Main",  //
                            "startLevel 1", "event " + name, "finishLevel 1", bonusFrom(" 2"), "userLevel 2",
                            bonusFrom(" 5"),                                                  //
                            "startLevel 2", "event " + name, "failLevel 2", bonusFrom(" 2"),  //
                            "event ENDLESS_TWOWAY " + name, "event " + name, bonusFrom(" 10"), "event ENDLESS_TWOWAY"));
}

TEST_F(ReportingTest, EachKindOfRaceStartsItsOwnStage) {
    struct Case {
        GAMEMODE mode;
        RoomType room;
        NetworkMode network;
        bool twoWay;
        // The three lists run in parallel and must be equally long, because the loop below uses an
        // index into stages for all of them.
        std::vector<std::string> stages, events, analytics;
    };
    const std::vector<Case> cases{
        {GAMEMODE::SPEED,
         RoomType::DEFAULT,
         NetworkMode::OVERTAKENETWORK,
         false,
         {"SPEED_ONEWAY"},
         {"SPEED_ONEWAY"},
         {"SPEED_ONEWAY"}},
        {GAMEMODE::NETWORK,
         RoomType::DEFAULT,
         NetworkMode::RACINGNETWORK,
         false,
         {"NETWORK_DEFAULT"},
         {"NETWORK_DEFAULTONEWAY"},
         {"NETWORK_DEFAULTONEWAY"}},
        {GAMEMODE::NETWORK,
         RoomType::RANKING,
         NetworkMode::OVERTAKENETWORK,
         true,
         {"NETWORK_RANKING"},
         {"NETWORK_RANKING"},
         {"NETWORK_RANKING"}},
        {GAMEMODE::NETWORK,
         RoomType::DEFAULT,
         NetworkMode::SPEEDNETWORK,
         true,
         {"NETWORK_DEFAULT", "SPEED_TWOWAY"},
         {"NETWORK_DEFAULTONEWAY", "SPEED_TWOWAY"},
         {"NETWORK_DEFAULTONEWAY", "NETWORK_SPEED_TWOWAY"}},
        {GAMEMODE::NETWORK,
         RoomType::WORLD,
         NetworkMode::OVERTAKENETWORK,
         false,
         {"NETWORK_WORLD"},
         {"NETWORK_WORLD"},
         {"NETWORK_WORLD"}},
    };
    LaunchOn("CHUANSHANJIA");
    const std::string name = LoadingManager::Inst()->carConfig()->name;
    // Returns the lines added since the journal had the given length. The clamp gives an empty
    // list, not an iterator past the end, should the journal have become shorter.
    const auto linesSince = [&](const std::string& journal, std::size_t start) {
        const std::vector<std::string> lines = Journal(journal);
        return std::vector(lines.begin() + std::min(start, lines.size()), lines.end());
    };
    for (const Case& c : cases) {
        const std::size_t logStart = Journal("logger.jsonl").size();
        const std::size_t analyticsStart = Journal("analytics.jsonl").size();
        // The room and the kind of network race are set before StartRun, whose arguments carry
        // only the mode and the direction.
        LoadingManager::Inst()->roomtype = c.room;
        LoadingManager::Inst()->networkMode = c.network;
        StartRun(c.mode, c.twoWay);

        std::vector<std::string> logged, reported;
        // Each stage adds a start and an event to the log, and the "@last" line comes once after
        // them. The case with two stages thus expects five log lines and three analytics lines,
        // the last of which names only the car.
        for (std::size_t i = 0; i < c.stages.size(); ++i) {
            logged.push_back("onSubStart " + c.stages[i]);
            logged.push_back("onEvent " + name + " " + c.events[i]);
            reported.push_back("event " + c.analytics[i] + " " + name);
        }
        logged.push_back("onEvent " + name + " @last");
        reported.push_back("event " + name);
        EXPECT_EQ(linesSince("logger.jsonl", logStart), logged) << c.stages.back();
        EXPECT_EQ(linesSince("analytics.jsonl", analyticsStart), reported) << c.stages.back();
    }
}

TEST_F(ReportingTest, SessionsFollowTheApplicationAndNoKeyIsWrittenDown) {
    Launch(support::ReturningPlayer(), {{"channel", "应用宝"}});
    const std::string key = settings().Text("keys.logging");
    // The second call must leave a message in the game's log and no further "init" line in the
    // journal checked below.
    AppLogger::init("another key");
    EXPECT_TRUE(Logged("AppLogger.init不可以被多次调用"));
    Do("pause");
    Do("resume");
    Launch();

    // The pause gives "onEnd" and the resume a new "onStart". The second Launch closes the first
    // session with "onExit", and its own lines follow in the same file.
    EXPECT_THAT(Journal("logger.jsonl"),
                ElementsAre("init true 应用宝", "onStart", "onEnd", "onStart", "onExit", "init true Main", "onStart"));
    // Searches the raw text, so that fields Journal would drop are covered too. The Journal call
    // above has already drained the writer.
    EXPECT_THAT(*host().data().Read("logger.jsonl"), Not(testing::HasSubstr(key)));
}

TEST_F(ReportingTest, OnlyOneChannelStartsTheAntiAddictionService) {
    LaunchToMenu();
    EXPECT_TRUE(Logged("IsAntiAddiction=====False"));
    EXPECT_FALSE(Logged("onAntiAddictionHandler"));

    LaunchToMenu(support::ReturningPlayer(), {{"channel", "TapTap"}});
    EXPECT_TRUE(Logged("onAntiAddictionHandler1"));
    // Two rounds must give two lines, which shows that the service answers later rounds as well as
    // the first.
    for (int pause = 0; pause < 2; ++pause) {
        Do("pause");
        Do("resume");
        Wait(0.1);
    }
    EXPECT_THAT(log, testing::Contains("onAntiAddictionHandler3").Times(2));
}

}  // namespace
}  // namespace game
