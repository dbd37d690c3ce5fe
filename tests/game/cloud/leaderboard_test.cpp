/*
 * Runs the leaderboard windows against rows seeded on a test server and compares what they show as
 * plain text. The fixture adds three players and launches to the menu as one of them, whose row id
 * is put in the store under OBJECTID. The tests then open a board, wait for the answer and read
 * the list through Lines, or read the footer, which mixes the store's values with the player's
 * place in the list. A failed query and an older window are covered the same way. The last test
 * needs no server and checks how a row's tier and stars are read.
 */
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/cloud/cloud_fixture.h"
#include "game/cloud/leaderboard/w_ranking.h"
#include "game/cloud/legacy/score_manager.h"
#include "game/core/panels/ui_mgr.h"
#include "game/ui/frame/w_down_ui.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Each line as "place name value car time tier".
std::vector<std::string> Lines(const Object& list) {
    std::vector<std::string> lines;
    for (const Handle<Object>& item : list.children()) {
        const auto text = [](const Object& cell) { return cell.Get<Text>()->text(); };
        // The car cell is an image, so its alpha tells whether a car is shown. A row without a
        // car, or with one that is not in the table such as 99, has to come out as "none".
        const bool hasCar = item->child(3).Get<Image>()->color().a > 0;
        lines.push_back(fmt::format("{} {} {} {} {} {}", text(item->child(0).child(0)), text(item->child(1)),
                                    text(item->child(2)), hasCar ? "car" : "none", text(item->child(4)),
                                    text(item->child(5))));
    }
    return lines;
}

class LeaderboardTest : public support::CloudFixture {
protected:
    void SetUp() override {
        rival.AddPlayer({{"playername", "New"}, {"score", 0}});
        // Nearly all values here are unusable on purpose: car 99 and -1 show no car, the times
        // "1e30" and "12 s" show as "--", and tier 9 shows as "G". The row must still be listed by
        // its scores.
        rival.AddPlayer({{"playername", "Odd"},
                         {"score", 90},
                         {"useCar", 99},
                         {"useTime", "1e30"},
                         {"chengjiu", 9},
                         {"onlineScore", 7},
                         {"onlineUseCar", -1},
                         {"onlineUseTime", "12 s"},
                         {"speedScore", 300}});
        own = rival.AddPlayer({{"playername", "Tester"},
                               {"score", 800},
                               {"useCar", 1},
                               {"useTime", "83.25"},
                               {"chengjiu", 8},
                               {"onlineScore", 5}});
        // The online time of 61 is put in the store but not in the player's row. The online list
        // therefore shows "--" for Tester while the footer can show a time.
        LaunchToMenu(support::ReturningPlayer({{"OBJECTID", own}, {"ONLINESCORE", 5}, {"ONLINEUSETIME", 61}}));
    }

    // Callers read the list as soon as this returns, so the last wait has to cover the opening of
    // the panel as well as the answer to its query.
    void TapScoreTab() {
        Wait(1);
        Tap("ScoreButton");
        Wait(1);
    }

    // Dereferences the open panel, so it may be called only while the leaderboard is open. After a
    // failed query there is none.
    static W_Ranking& panel() { return *UIMgr::GetPanel<W_Ranking>(); }

    std::string own;  ///< The player's row.
};

TEST_F(LeaderboardTest, ListsEachBoardInOrderWithTheOwnPlaceAndSurvivesOddRows) {
    TapScoreTab();
    EXPECT_THAT(Lines(panel().RankingScroll->content()),
                ElementsAre("1. Tester 800 car 00:01:23.2 SS", "2. Odd 90 none -- G", "3. New 0 none -- G"));
    EXPECT_EQ(TextAt("RankingText"), "1") << "the footer learns the place from the list that came after it";
    Tap("speedButton");
    Wait(0.1);
    // Only Odd has a speedScore. A row that lacks a board's score is left out, whereas a score of
    // 0 is listed, as New is above.
    EXPECT_THAT(Lines(panel().speedScroll->content()), ElementsAre("1. Odd 300 none -- G"));

    // Chosen again before the answer has come.
    panel().SetSettingButton(panel().onlineButton);
    // Two queries for one board are now under way. If both answers added their rows, the list
    // checked below would hold four lines instead of two.
    panel().SetSettingButton(panel().onlineButton);
    EXPECT_TRUE(Sees("WaitingText"));
    Wait(0.1);
    EXPECT_FALSE(Sees("WaitingText"));
    EXPECT_THAT(Lines(panel().onlineScroll->content()), ElementsAre("1. Odd 7 none -- G", "2. Tester 5 none -- SS"));
    // Place 2 comes from the list, 5 and 61 seconds from the store: 61 s is 00:01:01.0.
    EXPECT_EQ(TextAt("RankingText") + " " + TextAt("Footer/Score") + " " + TextAt("Footer/useTime"), "2 5 00:01:01.0");

    // A list that arrives behind another tab leaves that tab's footer alone.
    LaunchToMenu(nullptr);
    TapScoreTab();
    panel().SetSettingButton(panel().onlineButton);
    panel().SetSettingButton(panel().rankingButton);
    Wait(0.1);
    EXPECT_EQ(panel().onlineScroll->content().childCount(), 2);
    // Tester is second online but first by score, so a late online answer that wrote to the footer
    // would turn this into 2.
    EXPECT_EQ(TextAt("RankingText"), "1");
}

TEST_F(LeaderboardTest, TheFooterGivesTheTimeOfTheOwnBestAsTheListDoes) {
    // The stored time has whole seconds only. A best above the listed one has not reached the board yet.
    for (const auto& [best, time] : {std::pair{800, "00:01:23.2"}, {900, "00:01:23.0"}}) {
        LaunchToMenu(support::ReturningPlayer({{"OBJECTID", own}, {"BESTSCORE", best}, {"USETIME", 83}}));
        TapScoreTab();
        EXPECT_EQ(Lines(panel().RankingScroll->content()).at(0), "1. Tester 800 car 00:01:23.2 SS");
        EXPECT_EQ(TextAt("Footer/Score") + " " + TextAt("Footer/useTime"), fmt::format("{} {}", best, time));
    }
}

TEST_F(LeaderboardTest, ClosesWhenItsQueryFailsAndOpensAgainFromItsTab) {
    Do("network off");
    TapScoreTab();
    // The failed query has closed the panel, so the next tap on the tab has to open a new one and
    // ask again.
    EXPECT_FALSE(Sees("W_Ranking"));
    Do("network on");
    TapScoreTab();
    EXPECT_EQ(panel().RankingScroll->content().childCount(), 3);
}

TEST_F(LeaderboardTest, ItsTabIsDarkAgainOnceAnotherIsChosenAfterAFailure) {
    const auto tabColor = [] {
        return UIMgr::GetPanel<W_DownUI>()->ScoreButton->object().GetBelow<Text>(Reach::All).at(0)->color();
    };
    const Color dark = tabColor();
    Do("network off");
    TapScoreTab();
    // The tab stays lit although its panel has closed itself. Choosing another tab must darken it
    // without relying on that panel.
    EXPECT_NE(tabColor(), dark);
    Tap("OptionsButton");
    EXPECT_EQ(tabColor(), dark);
}

TEST_F(LeaderboardTest, TheOlderWindowShowsUnitsAndTheOwnRow) {
    // Created straight under the canvas and not through UIMgr, so this handle is how the test
    // follows the window. It turns false once the window is destroyed, which is what the failed
    // query at the end must cause.
    const Handle<ScoreManager> window =
        Instantiate("UI/ScoreManager", KUIManager::Instance().mCanvas->object()).Get<ScoreManager>();
    Wait(2);
    EXPECT_EQ(Lines(*window->lists[0]).at(0), "1. Tester 800 car 83.25s SS");
    Tap("ScoreManager/speedButton");
    Wait(0.1);
    EXPECT_THAT(Lines(*window->lists[2]), ElementsAre("1. Odd 300km/h none -- G"));
    // Tester has no speedScore and so no line in this list, but the window's own row still shows
    // the name, with "--" as the value.
    EXPECT_EQ(window->ownName->text() + " " + window->ownValue->text(), "Tester --");

    Do("network off");
    Tap("ScoreManager/onlineButton");
    Wait(0.1);
    EXPECT_FALSE(window);
}

TEST(GameScore, ATierOrStarsOutOfRangeReadAsValidOnes) {
    struct Case {
        std::optional<int> chengjiu, xing;
        int tier, stars;
    };
    // A tier outside 0 to 8 reads as 0, even when it is too high. The most stars depend on the
    // tier that results: 5 stars become 3 for tier 9, read as 0, and 4 for tier 2, while tier 8
    // keeps its 7.
    for (const Case& each : {Case{{}, {}, 0, 0}, {-1, -1, 0, 0}, {9, 5, 0, 3}, {2, 5, 2, 4}, {8, 7, 8, 7}}) {
        GameScore row;
        row.chengjiu = each.chengjiu;
        row.xing = each.xing;
        EXPECT_EQ(std::pair(row.tier(), row.stars()), std::pair(each.tier, each.stars));
    }
}

}  // namespace
}  // namespace game
