/*
 * Builds the window that ends a race, the star that lands in it and the notice of an unlocked car.
 * BuildResults adds three game components to the root, then passes W_Completed through the Add
 * functions, each of which builds one region and stores its widgets in the panel's fields. Several
 * regions share the same space or hold more than fits, so the window relies on the components to
 * show only what suits the race.
 */
#include "content/ui/rewards/pieces.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/mesh_effects.h"
#include "game/ui/results/get_lv_up_tip.h"
#include "game/ui/results/jiesuan.h"
#include "game/ui/results/lv_manager.h"

namespace content::rewards {

using namespace engine;
using game::W_Completed;

namespace {

// Across, 660 of summary and 790 of table with a margin of 40 at either side leave a gap of 30.
// Down, the body ends at 134 + 490 = 624, and the buttons, 36 from the bottom and 116 tall, begin
// at 652. Change one of these and the others must follow.
constexpr vec2 kWindowSize{1560, 804};
constexpr float kBodyTop = 134;
constexpr float kBodyHeight = 490;
constexpr vec2 kSummarySize{660, kBodyHeight};
constexpr vec2 kTableSize{790, kBodyHeight};
constexpr float kLineWidth = 580;
// Five rows of 84, four gaps of 8 and a padding of 14 at both ends make 480 of the 490 units. A
// sixth row would not fit.
constexpr int kTableRows = 5;
constexpr vec2 kStarSize{76, 76};

Text& AddFigure(Parent scores, const Place& place, TextKey caption, std::string name, Color color) {
    Object& box = AddBox(scores, "Figure", place);
    AddLabel(box, "Caption", at::AlongTop(36), caption, theme::kNote);
    Text& figure = AddLabel(box, std::move(name), at::AlongBottom(84, 0, 14), {}, theme::kNumerals.Sized(80).In(color));
    // A long score must stay on one line, as the box has no height for a second.
    figure.setWraps(false);
    return figure;
}

void AddTier(Parent summary, W_Completed& panel) {
    panel.chengjiuObj = AddBox(summary, "chengjiuObj", at::Centre({kLineWidth, 370}));
    Object& tier = *panel.chengjiuObj;
    Image& shield = AddPicture(tier, "Shield", at::Top({400, 290}), "pictures/tier");
    panel.chengjiuText = AddLabel(shield, "chengjiuText", at::Centre({116, 100}, {0, 14}), {}, theme::kTitle.Sized(92));
    panel.chengjiuText->setWraps(false);

    // One set of empty places for each possible number of stars, named "Places3" to "Places5".
    // They lie over one another, so only the set that fits the race should be visible.
    for (const int count : {3, 4, 5}) {
        Object& layout = AddBox(tier, "Places" + std::to_string(count));
        for (int i = 0; i < count; ++i) {
            // Centres the run on zero at steps of 82: three places stand at -82, 0 and 82, four at
            // -123, -41, 41 and 123. The widest run, of five, ends 202 from the middle, just short
            // of the count, which begins at 206.
            const float x = (i - (count - 1) / 2.0f) * (kStarSize.x + 6);
            Place place = at::Bottom(kStarSize, {x, kStarSize.y / 2});
            // The pivot moves to the middle of the star, and the offset above is raised by half a
            // star to make up for it, so the lower edge still rests on the tier's.
            place.pivot = {0.5f, 0.5f};
            AddPicture(layout, "Place", place, "pictures/star", theme::kInk.WithAlpha(0.7f));
        }
    }
    // Starts empty; the stars themselves come from the template that BuildStar makes.
    panel.stars = AddBox(tier, "stars");
    panel.starCountText = AddLabel(tier, "starCountText", at::BottomRight({84, kStarSize.y}), {},
                                   theme::kNumerals.In(theme::kGold).Left());
}

// The 88 units hold a line of text of 46 above a bar of 38, with 4 between them.
void AddExperience(Parent summary, W_Completed& panel) {
    panel.expObj = AddBox(summary, "expObj", at::Centre({kLineWidth, 88}));
    panel.LvText =
        AddLabel(*panel.expObj, "LvText", at::TopLeft({300, 46}, {6, 0}), {}, theme::kHeading.Sized(36).Left());
    panel.expText = AddLabel(*panel.expObj, "expText", at::TopRight({260, 46}, {6, 0}), {},
                             theme::kNumerals.Sized(36).In(theme::kMuted).Right());
    panel.expTiao = AddProgressBar(*panel.expObj, "expTiao", at::AlongBottom(38));
}

/// The card on the left: how the race went.
void AddSummary(Object& window, W_Completed& panel) {
    Image& card = AddPlate(window, "Summary", at::TopLeft(kSummarySize, {theme::kMargin, kBodyTop}), Plate::Card);
    Layout& column = AddColumn(card, "Column", at::Fill(0, 26, 0, 10), 6);
    // Has no height of its own and takes what the column has left. The parts of fixed height below
    // come to 670 before spacing, while the column has 454, so there is room only while some of
    // them are hidden.
    panel.carImage = AddPicture(column, "carImage", at::Centre({kLineWidth, 0}));
    panel.carImage->object().Add<Flexible>();
    AddTier(column, panel);

    panel.scores = AddBox(column, "scores", at::Centre({kLineWidth, 120}));
    // Two figures of 280 in a line of 580 leave 20 in the middle for the divider.
    panel.curScoreText = AddFigure(*panel.scores, at::Left({280, 120}), TextKey::score, "curScoreText", kWhite);
    panel.bestScoreText =
        AddFigure(*panel.scores, at::Right({280, 120}), TextKey::bestScore, "bestScoreText", theme::kGold);
    AddTint(*panel.scores, "Divider", at::Centre({2, 96}), theme::kMuted.WithAlpha(0.3f));

    const Place line = at::Centre({kLineWidth, 46});
    panel.useTimeText = AddLabel(column, "useTimeText", line, {}, theme::kBody.Sized(34));
    panel.useDistanceText = AddLabel(column, "useDistanceText", line, {}, theme::kBody.Sized(34));
    AddExperience(column, panel);
}

// The waiting text lies in the strip where AddWaysOut puts the menu, so one of the two has to be
// hidden while the other shows.
void AddWaitingSigns(Object& window, W_Completed& panel) {
    panel.networkTipText = AddLabel(window, "networkTipText", at::Bottom({440, 70}, {80, 60}), TextKey::WaitPlayers,
                                    theme::kBody.In(theme::kMuted).Left());
    // A child of the text, so it shows and hides with it. It stands 24 units to the left of the
    // words.
    AddSpinner(*panel.networkTipText, "Spinner", at::Left({60, 60}, {-84, 0}));
    panel.countDownText = AddLabel(window, "countDownText", at::TopRight({260, 90}, {theme::kMargin + 10, 22}), {},
                                   theme::kNumerals.Sized(76).In(theme::kGold).Right());
}

Text& AddCoins(Parent row, std::string name, float size) {
    Text& amount = AddCoinAmount(row, std::move(name), at::Right({330, size * 1.4f}, {28, 0}), {}, size);
    // The amount's parent is the layout that holds it together with its icon. Aligning that to the
    // far end makes sums of different lengths line up on the right.
    amount.object().parent()->Get<Layout>()->alignment = 1;
    return amount;
}

// Both halves are needed: the row to show or hide it whole, the amount to write the sum.
struct RewardRow {
    Object& row;
    Text& amount;
};

RewardRow AddRewardRow(Parent list, const std::string& name, TextKey caption, const std::string& icon,
                       std::string amountName) {
    Object& row = AddPlate(list, name, at::AlongTop(84), Plate::Well).object();
    AddIcon(row, at::Left({46, 46}, {28, 0}), icon, theme::kMuted);
    AddLabel(row, "Caption", at::Left({340, 60}, {96, 0}), caption, theme::kBody.Left());
    return {row, AddCoins(row, std::move(amountName), 48)};
}

void AddRewards(Object& window, W_Completed& panel) {
    panel.Rewards = AddBox(window, "Rewards", at::TopRight(kTableSize, {theme::kMargin, kBodyTop}));
    Layout& list = AddColumn(*panel.Rewards, "List", at::Fill(), 10);
    // The pile gets only the height that is left over. Four rows of 84, a total of 104 and five
    // gaps of 10 use up all 490, so it appears only when a row is taken out, which frees 94.
    AddPicture(list, "Pile", at::AlongTop(0), "pictures/coins").object().Add<Flexible>();
    // Only the amount is kept, since the panel has no field for this row itself; the three below
    // can be hidden.
    panel.scoreRewardText =
        AddRewardRow(list, "scoreReward", TextKey::scoreReward, "overtake", "scoreRewardText").amount;
    const RewardRow level = AddRewardRow(list, "levelReward", TextKey::levelReward, "flag", "levelRewardText");
    const RewardRow first =
        AddRewardRow(list, "firstLevelReward", TextKey::firstLevelReward, "star", "firstLevelRewardText");
    const RewardRow movie = AddRewardRow(list, "movieReward", TextKey::movieReward, "video", "movieGetText");
    panel.levelReward = level.row;
    panel.levelRewardText = level.amount;
    panel.firstLevelReward = first.row;
    panel.firstLevelRewardText = first.amount;
    panel.movieReward = movie.row;
    panel.movieGetText = movie.amount;

    Image& total = AddPlate(list, "Total", at::AlongTop(104), Plate::Card);
    AddLabel(total, "Caption", at::Left({360, 70}, {32, 3}), TextKey::total, theme::kTitle.Left());
    panel.totalRewardText = AddCoins(total, "totalRewardText", 72);
}

// Takes exactly the place of the rewards, so only one of the two may show. The panel is handed the
// table alone, and whatever fills the rows has to find them and their parts beneath it, by name or
// by order. Renaming or reordering them can break that.
void AddPlayerTable(Object& window, W_Completed& panel) {
    const Place place = at::TopRight(kTableSize, {theme::kMargin, kBodyTop});
    Layout& table = AddPlate(window, "players", place, Plate::Card).object().Add<Layout>(Axis::Vertical, 8.0f);
    table.alignment = 0;
    table.padding = 14;
    panel.players = table.object();
    for (int rank = 1; rank <= kTableRows; ++rank) {
        Image& row = AddPlate(table, "Row" + std::to_string(rank), at::AlongTop(84, 0, 14), Plate::Well);
        // Across a row of 762 units the place ends at 84, the car spans 90 to 230, the name 236 to
        // 516 and the value 524 to 734. With so little between them, name and value must not wrap
        // or widen.
        AddLabel(row, "Name", at::Left({280, 60}, {236, 0}), {}, theme::kBody.Left()).setWraps(false);
        AddLabel(row, "Value", at::Right({210, 60}, {28, 0}), {}, theme::kNumerals.Sized(44).Right()).setWraps(false);
        AddPicture(row, "Car", at::Left({140, 84}, {90, 0}));
        AddLabel(row, "Place", at::Left({70, 70}, {14, 0}), std::to_string(rank),
                 theme::kNumerals.In(rank == 1 ? theme::kGold : theme::kMuted));
    }
}

void AddWaysOut(Object& window, W_Completed& panel) {
    constexpr float kBottom = 36;
    const VideoButton video =
        AddVideoButton(window, "doubleButton", at::BottomLeft({400, 116}, {theme::kMargin, kBottom}), "MovieText");
    panel.doubleButton = video.button;
    panel.MovieText = video.coins;
    panel.DoubleText = AddFactorSticker(video.button, "DoubleText");

    // All five buttons with their gaps would need 1302 of the 1040 units, so some must be hidden.
    // Three wide ones take 1030; two round and two wide take 952.
    Layout& menu = AddRow(window, "menu", at::BottomRight({1040, 116}, {theme::kMargin, kBottom}), 20);
    menu.alignment = 1;
    panel.menu = menu.object();
    const Place wide = at::Centre({330, 116}), round = at::Centre(theme::kIconButtonSize);
    panel.reviewsObj = AddIconButton(menu, "reviewsObj", round, "chat");
    panel.scoresObj = AddIconButton(menu, "scoresObj", round, "podium");
    panel.home = AddButton(menu, "home", wide, TextKey::mainMenu, {"home", theme::kSlate});
    panel.restartObj = AddButton(menu, "restartObj", wide, TextKey::retry, {"restart", theme::kSlate});
    panel.nextObj = AddButton(menu, "nextObj", wide, TextKey::next, {"next"});
}

void BuildResults(Object& root) {
    auto& panel = root.Add<W_Completed>();
    root.Add<game::LvManager>();
    root.Add<game::Jiesuan>();

    Object& window = AddPopUp(root, kWindowSize);
    panel.resultText = AddTitle(window, "resultText");
    panel.resultText->object().Add<Outline>(theme::kInk, 2.0f);  // Online it may be yellow or grey.
    // The title's plate is the parent of its text. It is kept and renamed so that the panel can
    // change the plate along with the words.
    panel.resultImage = panel.resultText->object().parent()->Get<Image>();
    panel.resultImage->object().setName("resultImage");
    panel.infoText = AddPatternLabel(window, "infoText", at::Top({920, 52}, {0, 70}), TextKey::mission,
                                     theme::kBody.In(theme::kMuted));
    AddSummary(window, panel);
    AddRewards(window, panel);
    AddPlayerTable(window, panel);
    AddWaitingSigns(window, panel);
    AddWaysOut(window, panel);
}

// The picture is a child, so the landing scales it alone and leaves the root's place and scale to
// whoever sets the star down.
void BuildStar(Object& root) {
    constexpr float kLandingSeconds = 0.35f;
    PlaceAt(root, at::Centre(kStarSize));
    Object& star = AddPicture(root, "Star", at::Fill(), "pictures/star").object();
    star.Add<Animator>(Animation{.seconds = kLandingSeconds, .pose = [&star](float time) {
                                     // Starts at 2.4 times the size where Overshoot gives 0 and
                                     // settles at 1 where it gives 1; values above 1 make the star
                                     // dip a little smaller on the way.
                                     star.setLocalScale(vec3(2.4f - 1.4f * Overshoot(time / kLandingSeconds)));
                                 }});
}

void BuildUnlockNotice(Object& root) {
    auto& notice = root.Add<game::GetLvUpTip>();
    Object& window = AddPopUp(root, {940, 700});
    notice.titleText = AddTitle(window, "titleText", TextKey::carSale);
    // The rays share the picture's centre and are 560 tall against its 380, so they stand out 90
    // above and below it.
    AddRays(window, at::Centre({560, 560}, {0, 50}));
    notice.image = AddPicture(window, "image", at::Centre({720, 380}, {0, 50}));
    notice.okButton = AddButton(AddButtonRow(window), "okButton", kRowButton, TextKey::ok, {"check"});
}

}  // namespace

void DefineResults() {
    DefineTemplate("UI/W_Completed", BuildResults);
    DefineTemplate(game::Jiesuan::kStarTemplate, BuildStar);
    DefineTemplate("UI/GetLvUpTip", BuildUnlockNotice);
}

}  // namespace content::rewards
