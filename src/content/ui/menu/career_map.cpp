/*
 * Builds the career screen: a draggable island with a stop for each configured level, a bobbing
 * marker and a details card. Two components on the root share the result. CarSceneManager receives
 * the map, the marker, the card's texts and its two action buttons; W_Career receives the back and
 * garage buttons. Both are added first, because the helpers write handles into them as they build.
 * Children go in from back to front: map, marker, top bar, then the page.
 */
#include "content/ui/kit.h"
#include "content/ui/menu/menu_panels.h"
#include "engine/motion/animator.h"
#include "engine/ui/mesh_effects.h"
#include "game/core/config/get_config.h"
#include "game/ui/career/car_scene_manager.h"
#include "game/ui/career/drage_map.h"
#include "game/ui/career/w_career.h"

namespace content {
namespace {

using namespace game;

constexpr Color kSea = Rgb(0x1565b0);
// StopOf centres the stops with this size and AddMap places the picture with it, so it must match
// the coordinate range of kStops.
constexpr vec2 kIslandSize{3400, 1500};

/// Where the levels lie on the island's road, in the drawing's own coordinates: from its top left, y downward.
constexpr vec2 kStops[] = {
    {330, 1080}, {560, 1200}, {820, 1130},  {800, 880},   {540, 760},   {420, 520},   {640, 340},   {900, 380},
    {1060, 590}, {1160, 840}, {1300, 1090}, {1560, 1200}, {1820, 1110}, {1760, 860},  {1520, 720},  {1440, 470},
    {1640, 290}, {1910, 340}, {2060, 570},  {2160, 830},  {2320, 1080}, {2580, 1190}, {2850, 1140}, {3020, 930},
    {2780, 810}, {2520, 700}, {2440, 450},  {2640, 290},  {2900, 330},  {3090, 520},
};

vec2 StopOf(const LevelConfig& level) {
    // IDs count from 1 and the table holds 30 stops, so a configured level 31 ends the build here
    // instead of reading past the array. A new level needs a new stop.
    if (level.ID < 1 || level.ID > std::ssize(kStops)) {
        throw std::out_of_range(fmt::format("the career map has no stop for level {}", level.ID));
    }
    // Moves the origin from the top left to the centre and turns y upward. Level 1 at (330, 1080)
    // less (1700, 750) gives (-1370, 330), which flips to (-1370, -330): left of the centre and
    // below it.
    return (kStops[level.ID - 1] - kIslandSize / 2.0f) * vec2(1, -1);
}

const char* MissionIcon(const LevelConfig& level) {
    switch (level.matchType) {
        case LevelConfig::kCheckpoints: return "clock";
        case LevelConfig::kOvertakes: return "overtake";
        // Other match types share the road sign, so a new type gets an icon without a case of its
        // own.
        default: return "road";
    }
}

void AddLevel(Object& map, const LevelConfig& level) {
    Image& stop = AddPicture(map, std::to_string(level.ID), at::Centre({128, 128}, StopOf(level)), "map/stop");
    stop.object().Add<Button>();
    LevelItem& item = stop.object().Add<LevelItem>();
    item.levelImage = stop;
    AddPicture(stop, "Rim", at::Fill(), "map/stop_rim");
    item.nameText = AddLabel(stop, "nameText", at::Fill(14, 18, 18, 10), {}, theme::kNumerals);
    item.nameText->object().Add<Outline>(theme::kInk, 3.0f);
    Image& badge = AddPicture(stop, "Badge", at::BottomRight({54, 54}, {-12, -4}), "plates/disc", theme::kNavy);
    item.matchImage = AddPicture(badge, "matchImage", at::Fill(9), std::string("icons/") + MissionIcon(level));
}

/// Larger than the island, so that the sea can be dragged too.
Object& AddMap(Object& root) {
    Object& map = AddBox(root, "Map", at::Centre(kIslandSize * 2.0f));
    DrageMap& drag = map.Add<DrageMap>();
    // The limits leave room for the details card on the right. Read as offsets of the map, 780
    // brings level 1 from -1370 to -590, and -1300 brings level 30 from 1390 to 90, near the
    // middle.
    drag.minX = -1300;
    drag.maxX = 780;
    drag.minY = -300;
    drag.maxY = 260;
    AddPicture(map, "Island", at::Centre(kIslandSize), "map/island").material =
        std::make_shared<Material>("sprite", Blend::Opaque);
    for (const LevelConfig& level : GetConfig::Inst().levelsConfig().levels) AddLevel(map, level);
    return map;
}

Object& AddMarker(Object& root) {
    Object& marker = AddBox(root, "jiantouObj", at::Centre({}));
    UiRect& pin = AddPicture(marker, "Pin", at::Bottom({84, 98}), "map/pointer").rect();
    // The sine is 0 at both ends of the one-second loop, so the height runs 52, 70, 52 and repeats
    // without a jump. Only the pin moves inside the marker, which leaves the marker's own position
    // free.
    const auto bob = [&pin](float time) { pin.setAnchoredPosition({0, 52 + 18 * std::sin(time * kPi)}); };
    marker.Add<Animator>(Animation{.seconds = 1, .loops = true, .pose = bob});
    return marker;
}

void AddDetails(Object& page, W_Career& panel, CarSceneManager& levels) {
    constexpr float kInset = 28;
    Object& card = AddWindow(page, "Details", at::Right({540, 880}, {theme::kMargin, 0}));
    levels.sceneImage = AddFramedPicture(card, "sceneImage", at::AlongTop(330, 18, 18));
    levels.matchCountText = AddPatternLabel(card, "matchCountText", at::AlongTop(80, 350, kInset),
                                            TextKey::missionCount, theme::kTitle.Sized(64));
    levels.matchInfoText =
        AddPatternLabel(card, "matchInfoText", at::AlongTop(104, 428, kInset), TextKey::finishInTime);

    Layout& facts =
        AddColumn(AddPlate(card, "Facts", at::AlongTop(160, 548, kInset), Plate::Well), "Lines", at::Fill(), 0);
    Object& road = AddBox(facts, "Road", at::AlongTop(72, 0, 20));
    levels.lubiaoImage = AddPicture(road, "lubiaoImage", at::Left({64, 64}));
    levels.roadText = AddLabel(road, "roadText", at::Fill(84, 0, 0, 0), TextKey::oneWay, theme::kBody.Left());
    levels.earnText =
        AddPatternLabel(facts, "earnText", at::Right({360, 72}, {20, 0}), TextKey::earn, theme::kBody.Left());
    AddPicture(*levels.earnText, "Coin", at::Left({60, 60}, {-82, 0}), "pictures/coin");

    // Both buttons take this place, and the manager gets both objects, so that one can stand in
    // for the other. The facts above end at 548 + 160 = 708, and the button begins at 880 - 30 -
    // 124 = 726.
    const Place action = at::Bottom({484, 124}, {0, 30});
    Button& play = AddButton(card, "PlayButton", action, TextKey::play, {.icon = "play"});
    play.onClick.Add(levels, &CarSceneManager::Play);
    levels.playObj = play.object();
    Button& locked = AddButton(card, "LockPlayButton", action, TextKey::play, {.icon = "lock", .color = theme::kSlate});
    locked.setInteractable(false);
    levels.lockPlayObj = locked.object();

    Image& garage = AddPlate(page, "Garage", at::BottomLeft({280, 170}, vec2(theme::kMargin)), Plate::Card);
    panel.CarImage = AddPicture(garage, "CarImage", at::Fill(12)).object().Add<Button>();
    AddIcon(garage, at::TopLeft({40, 40}, {16, 14}), "car", theme::kMuted);
}

void BuildCareer(Object& root) {
    W_Career& panel = root.Add<W_Career>();
    CarSceneManager& levels = root.Add<CarSceneManager>();
    Image& sea = root.Add<Image>();
    sea.setColor(kSea);
    sea.material = std::make_shared<Material>("sprite", Blend::Opaque);
    levels.lockSprite = Art("pictures/lock");
    levels.ground = AddMap(root);
    levels.jiantouObj = AddMarker(root);

    // The top bar needs a calmer ground than the map.
    AddTint(root, "Header", at::AlongTop(theme::kTopBarHeight), theme::kNavy).blocksPointer = true;
    AddTint(root, "Shade", at::AlongTop(28, theme::kTopBarHeight), kBlack.WithAlpha(0.4f))
        .setSprite(Art("plates/fade"));

    Object& page = AddBox(AddSafeArea(root), "Page", at::Fill(0, 0, 0, theme::kTopBarHeight));
    panel.CloseButton = AddBackButton(page, "CloseButton");
    AddDetails(page, panel, levels);
}

}  // namespace

void DefineCareerMap() {
    DefineTemplate("UI/W_Career", BuildCareer);
}

}  // namespace content
