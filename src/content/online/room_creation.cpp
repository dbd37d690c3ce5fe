/*
 * Lays out the form in which a player sets up an online room, and hands its controls to the panel
 * component. A grid 1500 wide, measured from the middle of the form, holds a row of scenes, then a
 * row of match types and roads, with the name field and the create button below. Each group of
 * choices gets one accent marker, which starts on its first card. The widths derive from one
 * another, so changing a size or gap moves several controls.
 */
#include "content/online/screens.h"
#include "game/online/lobby/w_create_room.h"

namespace content {
namespace {

using namespace game;

constexpr int kRoomNameCharacters = 20;
constexpr float kGap = 28;
constexpr float kWidth = 1500;
// Three cards and two gaps fill the form's width: (1500 - 56) / 3 is about 481.3.
constexpr vec2 kSceneSize{(kWidth - 2 * kGap) / 3, 270};
// Three match types and two roads take 1340 and the gaps within the groups 84, which leaves 76 of
// the 1500 between the groups.
constexpr vec2 kOptionSize{268, 210};

/// The place of one of a line of equal choices that begins `left` from the middle of the form.
Place Choice(vec2 size, float left, int index, float y) {
    // Half the width turns a left edge into a centre. For the scenes, index 1 gives -750 + 240.7 +
    // 509.3 = 0, the middle of the form.
    return at::Centre(size, {left + size.x / 2 + index * (size.x + kGap), y});
}

// Takes the whole place of the first choice, size included, so its outline fits the other cards of
// a group only while they are equally large.
Image& AddMarker(Parent form, std::string name, const Place& firstChoice) {
    Image& marker = AddPlate(form, std::move(name), firstChoice, Plate::Outline, theme::kAccent);
    Image& badge = AddPicture(marker, "Badge", at::TopRight(vec2(60), vec2(-14)), "plates/disc", theme::kAccent);
    AddIcon(badge, at::Centre(vec2(38)), "check");
    return marker;
}

void AddScenes(Object& form, W_CreateRoom& panel) {
    const auto place = [](int index) { return Choice(kSceneSize, -kWidth / 2, index, 215); };
    const auto add = [&](int number) -> Button& {
        // Scene numbers count from 1, places from 0.
        Button& card = AddCardButton(form, fmt::format("Scene{}Button", number), place(number - 1));
        AddScenePicture(card, "Picture", at::Fill(12), number);
        return card;
    };
    panel.Scene1Button = add(1);
    panel.Scene2Button = add(2);
    panel.Scene3Button = add(3);
    panel.sceneTip = AddMarker(form, "sceneTip", place(0));
}

void AddOptions(Object& form, W_CreateRoom& panel) {
    constexpr float kY = -60;
    const auto mode = [](int index) { return Choice(kOptionSize, -kWidth / 2, index, kY); };
    // Begins at 750 - 536 - 28 = 186, so that the second road ends at the form's right edge.
    const auto road = [](int index) { return Choice(kOptionSize, kWidth / 2 - 2 * kOptionSize.x - kGap, index, kY); };
    const auto add = [&](std::string name, const Place& place, const std::string& art, TextKey caption) -> Button& {
        Button& card = AddCardButton(form, std::move(name), place);
        AddPicture(card, "Art", at::Top(vec2(112), {0, 22}), "pictures/" + art);
        AddLabel(card, "Caption", at::AlongBottom(56, 16, 16), caption, theme::kHeading.Sized(36));
        return card;
    };
    panel.matchOneButton = add("matchOneButton", mode(0), "match_overtake", TextKey::overtakeNetwork);
    panel.matchTwoButton = add("matchTwoButton", mode(1), "match_racing", TextKey::racingNetwork);
    panel.matchThreeButton = add("matchThreeButton", mode(2), "match_speed", TextKey::speedNetwork);
    panel.road1Button = add("road1Button", road(0), "one_way", TextKey::oneWay);
    panel.road2Button = add("road2Button", road(1), "two_way", TextKey::twoWay);
    panel.modeTip = AddMarker(form, "modeTip", mode(0));
    panel.directTip = AddMarker(form, "directTip", road(0));
}

void BuildRoomCreation(W_CreateRoom& panel) {
    Object& page = AddFullPage(panel);
    panel.CloseButton = AddBackButton(page, "CloseButton", TextKey::createRoom);
    Object& form = AddBox(page, "Form", at::Centre({kWidth, 760}, {0, -60}));
    AddScenes(form, panel);
    AddOptions(form, panel);

    // As wide as the three match types: 3 * 268 + 2 * 28 = 860. The caption ends at 248 and the
    // field begins at 860 - 14 - 584 = 262.
    Image& name = AddPlate(form, "Name", at::BottomLeft({860, 132}, {0, 52}), Plate::Card);
    AddLabel(name, "Caption", at::Left({220, 100}, {28, 3}), TextKey::roomname, theme::kBody.Left());
    panel.RoomNameInputField =
        AddField(name, "RoomNameInputField", at::Right({584, 100}, {14, 3}), kRoomNameCharacters);
    panel.nameTipText =
        AddLabel(form, "nameTipText", at::BottomLeft({680, 52}, {260, 2}), {}, theme::kNote.In(theme::kDanger).Left());
    // As wide as the two roads: 2 * 268 + 28 = 564.
    panel.CreateRoomButton =
        AddButton(form, "CreateRoomButton", at::BottomRight({2 * kOptionSize.x + kGap, 116}, {0, 60}),
                  TextKey::createRoom, {"plus"});
}

}  // namespace

void DefineRoomCreation() {
    DefinePanel(BuildRoomCreation);
}

}  // namespace content
