/*
 * Tests the panel manager with small panels that write their life cycle calls to a shared list.
 * The fixture empties the list, sets up the UI root and defines a template for two of them; the
 * tests then open, hide, close or destroy panels and compare the calls and the order among
 * siblings. Closing takes effect in two stages: the manager forgets the panel at once, while the
 * object goes with a later frame. That is why many checks follow a Step.
 */
#include "content/ui/ui_root.h"
#include "game/core/panels/game_panel.h"
#include "game/core/panels/kui_panel_stack.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global because panels are built by their templates and have no link to the test. The fixture has
// to clear it, or calls would leak from one test into the next.
std::vector<std::string> calls;

struct NoteData : UIPanelData {
    int number = 0;
};

class Note : public GamePanel<NoteData> {
protected:
    void InitUI() override { calls.push_back("init"); }
    void OnShow() override { calls.push_back("show"); }
    void OnHide() override { calls.push_back("hide"); }
    void OnClose() override { calls.push_back("close"); }
    void ClearUIComponents() override { calls.push_back("clear"); }
};

// The types add nothing, but panels are registered by class name, so two names are needed for two
// panels to be open together.
class First : public Note {};
class Second : public Note {};
// Has no template on purpose, so that opening it fails.
class WithoutTemplate : public Note {};

class PanelManagerTest : public support::EngineTest {
protected:
    PanelManagerTest() {
        calls.clear();
        content::DefineUiRoot();
        // The path must be "UI/" followed by the class name, since that is how an opened panel
        // finds its template.
        DefineTemplate("UI/First", [](Object& root) { root.Add<First>(); });
        DefineTemplate("UI/Second", [](Object& root) { root.Add<Second>(); });
    }

    // Empties the list while reading it, so an expectation covers what happened since the last
    // call.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(PanelManagerTest, OpeningAgainOnlyShowsAgain) {
    NoteData data;
    data.number = 1;
    const auto first = UIMgr::OpenPanel<First>(UILevel::Common, &data);
    const auto second = UIMgr::OpenPanel<Second>();
    TakeCalls();

    data.number = 2;
    // The panel is already open, so the new level and data are ignored. mData is a copy made at
    // the first opening: it keeps 1 although data now holds 2, and the panel stays in CommLayer
    // below the second.
    EXPECT_EQ(UIMgr::OpenPanel<First>(UILevel::AlwayTop, &data), first);
    EXPECT_EQ(UIMgr::OpenPanel("First"), first);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("show", "show"));
    EXPECT_EQ(first->mData.number, 1);
    EXPECT_EQ(first->object().parent()->name(), "CommLayer");
    EXPECT_LT(first->object().siblingIndex(), second->object().siblingIndex());
}

TEST_F(PanelManagerTest, ClosedPanelIsForgottenAtOnceAndCannotCloseItsSuccessor) {
    const auto old = UIMgr::OpenPanel<First>();
    UIMgr::ClosePanel<First>();
    EXPECT_FALSE(UIMgr::GetPanel<First>());
    EXPECT_THAT(TakeCalls(), ElementsAre("init", "show", "close"));

    const auto fresh = UIMgr::OpenPanel<First>();
    // The closed panel still exists until the next frame. Closing it again must neither repeat
    // "close" nor, the names being equal, remove its successor.
    old->CloseSelf();
    Step();
    // "init" and "show" belong to the new panel, "clear" to the old one as it is destroyed.
    EXPECT_THAT(TakeCalls(), ElementsAre("init", "show", "clear"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(UIMgr::GetPanel<First>(), fresh);
}

TEST_F(PanelManagerTest, SortIndicesComeFromTheLevelsBandAndCloseRanks) {
    for (const auto& [level, base] :
         {std::pair{UILevel::AlwayBottom, 10}, {UILevel::Common, 300010}, {UILevel::AlwayTop, 1000010}}) {
        // Panels in a level are 10 apart: in Common the first gets 300020 and the second 300030.
        // When the first closes, the second moves down to 300020.
        EXPECT_EQ(UIMgr::OpenPanel<First>(level)->LayerSortIndex(), base + 10);
        const auto second = UIMgr::OpenPanel<Second>(level);
        EXPECT_EQ(second->LayerSortIndex(), base + 20);
        UIMgr::ClosePanel<First>();
        Step();
        EXPECT_EQ(second->LayerSortIndex(), base + 10);
        EXPECT_EQ(second->object().siblingIndex(), 0);
        // Without this the second panel would still be open in the next round and would keep its
        // old level.
        KUIManager::Instance().CloseAllUI();
    }
}

TEST_F(PanelManagerTest, HiddenPanelComesBackOnTop) {
    const auto first = UIMgr::OpenPanel<First>();
    const auto second = UIMgr::OpenPanel<Second>();
    KUIManager::Instance().HideUI<First>();
    EXPECT_FALSE(first->object().visible());
    // Unlike opening a visible panel again, this moves the hidden one to the end of its siblings,
    // in front of the second.
    UIMgr::OpenPanel<First>();
    Step();
    EXPECT_TRUE(first->object().visible());
    EXPECT_GT(first->object().siblingIndex(), second->object().siblingIndex());
}

TEST_F(PanelManagerTest, NothingIsLeftOfAPanelThatWasClosedHiddenOrDestroyedBehindTheManagersBack) {
    const auto unslotted = UIMgr::OpenPanel<First>(UILevel::Forward);
    Step();
    // This level has no layer of its own, so the panel ends up in HideLayer. It must still be
    // possible to close it.
    EXPECT_EQ(unslotted->object().parent()->name(), "HideLayer");
    unslotted->CloseSelf();
    // Destroys the object without telling the manager, which has to notice by itself in the frames
    // that follow.
    UIMgr::OpenPanel<Second>()->object().Destroy();
    Run(0.1f);

    EXPECT_THAT(KUIManager::Instance().openKeys(), IsEmpty());
    EXPECT_EQ(KUIPanelStack::Instance().GetUILevel("First"), kNoLevel);
    EXPECT_EQ(KUIPanelStack::Instance().GetUILevel("Second"), kNoLevel);
    // The first free index of the level, so the destroyed panel no longer holds a slot.
    EXPECT_EQ(UIMgr::OpenPanel<Second>()->LayerSortIndex(), 300020);
}

TEST_F(PanelManagerTest, ClosingAllSkipsOnCloseAndSparesExtraCopies) {
    const auto panel = UIMgr::OpenPanel<First>();
    const auto copy = UIMgr::OpenMorePanel<Second>();
    EXPECT_FALSE(UIMgr::GetPanel<Second>());
    KUIManager::Instance().CloseAllUI();
    Step();
    // The calls are those of the registered panel, with no "close" among them. The extra copy adds
    // none: it is not registered, and gets neither "init" nor "show".
    EXPECT_THAT(TakeCalls(), ElementsAre("init", "show", "clear"));
    EXPECT_FALSE(panel);
    EXPECT_TRUE(copy);
}

TEST_F(PanelManagerTest, MissingTemplateRegistersNothing) {
    EXPECT_THROW(UIMgr::OpenPanel<WithoutTemplate>(), std::runtime_error);
    // The failure must come before the name is registered, or the manager would list a panel that
    // does not exist.
    EXPECT_THAT(KUIManager::Instance().openKeys(), IsEmpty());
}

}  // namespace
}  // namespace game
