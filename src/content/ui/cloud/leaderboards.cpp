/*
 * Builds the leaderboard page, its rows and an older window as templates. One set of column shares
 * places the headings, the rows and the footer, which line up because the table insets all three
 * by the same amount. Shared helpers add the headings, footer, tabs and waiting text, and the two
 * page builders store the widgets they need in the fields of their panel or manager. Only
 * BuildScoreManager also connects its buttons to handlers.
 */
#include "content/ui/cloud/leaderboards.h"

#include "content/ui/kit.h"
#include "engine/core/scene.h"
#include "game/cloud/leaderboard/w_ranking.h"
#include "game/cloud/legacy/score_manager.h"
#include "game/core/helpers/ui_ani_tween.h"

namespace content {
namespace {

using namespace game;

constexpr float kRowHeight = 84;
constexpr float kRowGap = 8;
constexpr float kHeadingsHeight = 60;
constexpr float kFooterHeight = 100;
constexpr float kTableInset = 24;
constexpr float kTabsWidth = 420;
// Leaves 100 + 24 + 12 = 136 at the bottom for the footer, and 74 at the top, just past the
// headings, which end at 12 + 60 = 72.
constexpr Place kListPlace = at::Fill(kTableInset, kFooterHeight + kTableInset + 12, kTableInset, kHeadingsHeight + 14);

/// The same share of the width in the headings, in every row and in the footer.
constexpr Place Column(float from, float to) {
    // The negative size takes 16 off the width and 10 off the height, so that neighbouring cells
    // keep a gap.
    return {{from, 0}, {to, 1}, {0.5f, 0.5f}, {}, {-16, -10}};
}

// Each column starts where the one before it ends, so moving an edge means changing two numbers.
// The name runs from 0.1 to 0.39, 29% of the width.
constexpr Place kPlace = Column(0, 0.1f), kName = Column(0.1f, 0.39f), kTier = Column(0.39f, 0.49f),
                kCar = Column(0.49f, 0.65f), kTime = Column(0.65f, 0.82f), kValue = Column(0.82f, 0.985f);

constexpr theme::Type kPlaceType = theme::kNumerals.Sized(44);
constexpr theme::Type kNameType = theme::kHeading.Sized(38).Left();
constexpr theme::Type kTimeType = theme::kNumerals.Sized(36).In(theme::kMuted);
constexpr theme::Type kValueType = theme::kNumerals.Sized(48).In(theme::kGold).Right();

Text& AddCell(Parent row, std::string name, const Place& column, const theme::Type& type) {
    Text& cell = AddLabel(row, std::move(name), column, {}, type);
    // Rows have a fixed height, so a long name must not break into a second line.
    cell.setWraps(false);
    return cell;
}

void BuildScoreItem(Object& root) {
    constexpr Color kMedals[] = {theme::kGold, Rgb(0xd5dcf0), Rgb(0xe09a62)};
    // The position among the siblings is read once, during building. The row must be under its
    // parent by then, and moving it later does not change its medal.
    const int rowsAbove = root.siblingIndex();
    // Rows 0, 1 and 2 get a medal. The same test guards kMedals[rowsAbove], which the fourth row
    // would read past its end.
    const bool hasMedal = rowsAbove < std::ssize(kMedals);

    PlaceAt(root, at::AlongTop(kRowHeight));
    Image& plate = root.Add<Image>();
    plate.setSprite(Art(Plate::RoundSmall));
    plate.setColor(theme::kSlate.WithAlpha(hasMedal ? 0.42f : 0.2f));

    // Rows without a medal still get the disc, fully transparent, because PlaceText hangs from it.
    Image& medal =
        AddPicture(root, "Place", kPlace, "plates/disc", hasMedal ? kMedals[rowsAbove] : kWhite.WithAlpha(0));
    AddCell(medal, "PlaceText", at::Fill(), kPlaceType.In(hasMedal ? theme::kInk : kWhite));
    AddCell(root, "NameText", kName, kNameType);
    AddCell(root, "ValueText", kValue, kValueType);
    AddPicture(root, "CarImage", kCar);
    AddCell(root, "TimeText", kTime, kTimeType);
    AddCell(root, "TierText", kTier, theme::kHeading.Sized(36).In(theme::kAccent));
}

/// Returns the heading of the value.
Text& AddHeadings(Parent table) {
    Object& row = AddBox(table, "Headings", at::AlongTop(kHeadingsHeight, 12, kTableInset));
    AddLabel(row, "Place", kPlace, TextKey::ranking, theme::kNote);
    AddLabel(row, "Player", kName, TextKey::name, theme::kNote.Left());
    AddLabel(row, "job", kTier, TextKey::job, theme::kNote);
    AddLabel(row, "Car", kCar, TextKey::useCar, theme::kNote);
    AddLabel(row, "Time", kTime, TextKey::time, theme::kNote);
    return AddLabel(row, "Value", kValue, TextKey::score, theme::kNote.Right());
}

// Holds only references to widgets that AddFooter has placed, for the caller to store in its own
// fields.
struct Footer {
    Image& plate;
    Text &name, &value, &time;
    Image& car;
};

Footer AddFooter(Parent table) {
    Image& plate = AddPlate(table, "Footer", at::AlongBottom(kFooterHeight, kTableInset, kTableInset), Plate::Round,
                            theme::kSlate);
    // A braced list is evaluated from left to right, so the cells are added in the order of
    // Footer's members. The car starts out transparent.
    return {plate, AddCell(plate, "Name", kName, kNameType), AddCell(plate, "Score", kValue, kValueType),
            AddCell(plate, "useTime", kTime, kTimeType.In(kWhite)),
            AddPicture(plate, "UseCarImage", kCar, "", kWhite.WithAlpha(0))};
}

Text& AddWaitingText(Parent table) {
    Text& text = AddLabel(table, "WaitingText", at::Centre({600, 70}, {0, -50}), TextKey::waiting,
                          theme::kBody.In(theme::kMuted));
    // The spinner hangs from the text, so the text's handle stands for both.
    AddSpinner(text, "Spinner", at::Top({96, 96}, {0, -110}));
    return text;
}

/// The three tabs to the left of the table, in the order of the boards.
std::array<Handle<Button>, 3> AddTabs(Parent page) {
    Object& column =
        AddBox(page, "Tabs", {{0, 0}, {0, 1}, {0, 0.5f}, {theme::kMargin, 0}, {kTabsWidth, -2 * kTableInset}});
    AddPicture(column, "Trophy", at::Bottom({280, 280}, {0, 20}), "pictures/trophy");
    // The index lives in the lambda and grows with each call, hence mutable. Tabs are 112 high and
    // start at 0, 130 and 260, which leaves gaps of 18. The return type is spelled out because a
    // deduced one would drop the reference.
    auto add = [&, index = 0](std::string name, TextKey caption, const char* icon) mutable -> Button& {
        return AddTab(column, std::move(name), at::AlongTop(112, 130.0f * index++), caption, icon);
    };
    // The braces fix the order of these calls. Both the tabs' positions and the callers' use of 0,
    // 1 and 2 depend on it.
    return {add("rankingButton", TextKey::bestScore, "trophy"), add("onlineButton", TextKey::online, "globe"),
            add("speedButton", TextKey::maxSpeed, "gauge")};
}

constexpr Place kTablePlace =
    at::Fill(kTabsWidth + theme::kMargin + kTableInset, kTableInset, theme::kMargin, kTableInset);

void BuildRanking(Object& root) {
    W_Ranking& panel = root.Add<W_Ranking>();
    Object& page = AddTabPage(root);
    const auto tabs = AddTabs(page);
    panel.rankingButton = tabs[0];
    panel.onlineButton = tabs[1];
    panel.speedButton = tabs[2];

    Image& table = AddPlate(page, "Table", kTablePlace, Plate::Window);
    AddHeadings(table);
    // All three lists fill the same place, so any that are shown together overlap.
    panel.RankingScroll = AddScrollList(table, "RankingScroll", kListPlace, kRowGap);
    panel.onlineScroll = AddScrollList(table, "onlineScroll", kListPlace, kRowGap);
    panel.speedScroll = AddScrollList(table, "speedScroll", kListPlace, kRowGap);
    panel.WaitingText = AddWaitingText(table);

    const Footer footer = AddFooter(table);
    // AddFooter leaves the first column empty; only this page puts a place there.
    panel.RankingText = AddCell(footer.plate, "RankingText", kPlace, kPlaceType);
    panel.Name = footer.name;
    panel.Score = footer.value;
    panel.useTime = footer.time;
    panel.UseCarImage = footer.car;
}

void BuildScoreManager(Object& root) {
    ScoreManager& manager = root.Add<ScoreManager>();
    root.Add<UIAniTween>();
    PlaceAt(root, at::Fill());
    Object& window = AddWindow(root, "Window", at::Centre({1780, 880}, {0, -20}));
    manager.title = AddTitle(window, "Title", TextKey::leaderboards).object().Get<LanguageText>();
    AddCloseButton(window).onClick.Add(manager, &ScoreManager::ClickBack);

    Object& page = AddBox(window, "Page", at::Fill(0, 16, 0, 60));
    manager.buttons = AddTabs(page);
    // Handlers are matched to tabs by position, so these lines must follow the order in AddTabs.
    manager.buttons[0]->onClick.Add(manager, &ScoreManager::ClickRanking);
    manager.buttons[1]->onClick.Add(manager, &ScoreManager::ClickOnlineRanking);
    manager.buttons[2]->onClick.Add(manager, &ScoreManager::ClickSpeedRanking);

    Image& table = AddPlate(page, "Table", kTablePlace, Plate::Well);
    manager.valueHeading = AddHeadings(table).object().Get<LanguageText>();
    Object& view = AddBox(table, "Scroll", kListPlace);
    // Each row counts for 84 + 8 = 92, so the content holds a full board with one gap to spare.
    Object& content = AddBox(view, "Content", at::AlongTop(Board::kRows * (kRowHeight + kRowGap)));
    view.Add<ScrollView>();
    for (Handle<Object>& list : manager.lists) {
        // The pivot is the list's centre and the anchor is the content's top edge. At zero offset
        // half the list lies above that edge; it must move down by half of kListHeight to start
        // level with it.
        const Place hungByItsMiddle{{0, 1}, {1, 1}, {0.5f, 0.5f}, {}, {0, ScoreManager::kListHeight}};
        Layout& rows = AddColumn(content, "List", hungByItsMiddle, kRowGap);
        rows.alignment = 0;
        list = rows.object();
    }
    manager.waitingText = AddWaitingText(table);

    const Footer footer = AddFooter(table);
    manager.footer = footer.plate.object();
    manager.ownName = footer.name;
    manager.ownValue = footer.value;
    manager.ownTime = footer.time;
    manager.ownCar = footer.car;
}

}  // namespace

void DefineLeaderboards() {
    // The builders are passed as functions, not called here. Whoever opens a template must use
    // exactly these names.
    DefineTemplate("UI/ScoreItem", BuildScoreItem);
    DefineTemplate("UI/W_Ranking", BuildRanking);
    DefineTemplate("UI/ScoreManager", BuildScoreManager);
}

}  // namespace content
