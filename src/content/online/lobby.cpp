/*
 * Lays out three online screens: a waiting window, a choice of ways into a room and a choice of
 * match types. The builders fill a panel's fields with the buttons they make, and small helpers
 * build the cards that repeat. DefineLobby registers the builders, each for the panel type that it
 * takes. Apart from the cancel button, no clicks are wired here, so a field left unset would leave
 * its button out of the panel's reach.
 */
#include "content/online/screens.h"
#include "game/online/lobby/connect_tip.h"
#include "game/online/lobby/create_or_join_room.h"
#include "game/online/lobby/w_create_or_join_room.h"
#include "game/online/lobby/w_network_mode.h"
#include "game/ui/tips/w_connect_tip.h"

namespace content {
namespace {

using namespace game;

void BuildSpinner(W_ConnectTip& panel) {
    // Sits on the panel's own object, and gets both its parts and the cancel click below.
    ConnectTip& spinner = panel.object().Add<ConnectTip>();
    AddDimmer(panel);
    Object& window = AddWindow(panel, "Window", at::Centre({520, 400}, {0, 40}));
    AddPicture(window, "Track", at::Top(vec2(190), {0, 56}), "plates/ring", theme::kSlate.WithAlpha(0.35f));
    // Has the same size and place as the track, so that the spinner lies exactly on the ring;
    // change the two together.
    Object& hub = AddBox(window, "Hub", at::Top(vec2(190), {0, 56}));
    // Only this picture goes to `quan`. The icon is its sibling, not its child, so turning `quan`
    // would leave the icon upright.
    spinner.quan = AddPicture(hub, "quan", at::Fill(), "plates/spinner", theme::kAccent).object();
    AddIcon(hub, at::Centre(vec2(84)), "wifi");
    AddLabel(window, "Waiting", at::AlongBottom(70, 50, theme::kMargin), TextKey::waiting, theme::kHeading);

    Button& cancel = AddButton(panel, "cancelButton", at::Centre(theme::kButtonSize, {0, -260}), TextKey::cancel,
                               {"close", theme::kSlate});
    cancel.onClick.Add(spinner, &ConnectTip::ClickCancel);
    spinner.cancelButton = cancel.object();
}

/// One of the three tall ways to race, under its illustration.
Button& AddWayCard(Parent row, std::string name, const std::string& art, TextKey caption, const std::string& icon) {
    Button& card = AddCardButton(row, std::move(name), at::Centre({410, 620}));
    // 382 of the card's 410 leaves 14 on either side, the same as the gap above. The picture ends
    // at 14 + 460 = 474, which leaves 146 for the icon and the caption.
    AddPicture(card, "Art", at::Top({382, 460}, {0, 14}), art);
    AddIcon(card, at::BottomLeft(vec2(64), {30, 46}), icon, theme::kAccent);
    AddLabel(card, "Caption", at::Bottom({290, 110}, {44, 24}), caption, theme::kHeading.Left());
    return card;
}

// Half as tall as a way card, less half a gap: 296 + 28 + 296 = 620, so two of them stacked line
// up with the cards beside them. A change to the height or the gap must keep that sum.
Button& AddRoomCard(Parent column, std::string name, TextKey caption, const std::string& icon, Color color) {
    Button& card = AddCardButton(column, std::move(name), at::Centre({410, 296}));
    Image& disc = AddPicture(card, "Disc", at::Top(vec2(140), {0, 34}), "plates/button_round", color);
    AddIcon(disc, at::Centre(vec2(76), {0, 5}), icon);
    AddLabel(card, "Caption", at::AlongBottom(80, 30, 24), caption, theme::kHeading);
    return card;
}

void BuildLobby(W_CreateOrJoinRoom& panel) {
    panel.object().Add<CreateOrJoinRoom>();
    Object& page = AddFullPage(panel);
    panel.CloseButton = AddBackButton(page, "CloseButton", TextKey::online);

    // Three way cards and the column of rooms make 4 * 410 + 3 * 28 = 1724 across, the same as the
    // four cards of the match types.
    Layout& row = AddRow(page, "Ways", at::Fill(0, 60, 0, kPageHead), 28);
    panel.JoinQuickRoomButton = AddWayCard(row, "JoinQuickRoomButton", "cards/quick", TextKey::quickJoinRoom, "bolt");
    panel.RankingButton = AddWayCard(row, "RankingButton", "cards/ranked", TextKey::paiwei, "trophy");
    panel.InWorldButton = AddWayCard(row, "InWorldButton", "cards/online", TextKey::worldMatch, "globe");
    Layout& rooms = AddColumn(row, "Rooms", at::Centre({410, 620}), 28);
    panel.CreateRoomButton = AddRoomCard(rooms, "CreateRoomButton", TextKey::createRoom, "plus", theme::kAccent);
    panel.FindRoomButton = AddRoomCard(rooms, "FindRoomButton", TextKey::findRoom, "search", theme::kSlate);
}

// `type` picks the picture, so "racing" needs "pictures/match_racing". `goal` is Words, not a
// TextKey, because the random card passes literal text.
Button& AddTypeCard(Parent row, std::string name, const std::string& type, TextKey caption, const Words& goal) {
    Button& card = AddCardButton(row, std::move(name), at::Centre({410, 560}));
    // Shares its centre with the art: -10 + 400 / 2 and 70 + 240 / 2 are both 190.
    AddPicture(card, "Glow", at::Top(vec2(400), {0, -10}), "plates/glow", theme::kMuted.WithAlpha(0.35f));
    AddPicture(card, "Art", at::Top(vec2(240), {0, 70}), "pictures/match_" + type);
    AddLabel(card, "Caption", at::AlongBottom(80, 140, 24), caption, theme::kTitle);
    AddLabel(card, "Goal", at::AlongBottom(90, 44, 28), goal, theme::kNote.Sized(32));
    return card;
}

void BuildMatchTypes(W_NetworkMode& panel) {
    Object& page = AddFullPage(panel);
    panel.CloseButton = AddBackButton(page, "CloseButton", TextKey::match);
    // Finds the heading by its name and uses it unchecked, so the page must already hold a "Title"
    // with a Text. The renaming has to come after this search.
    panel.WindowNameText = page.FindChild("Title")->Get<Text>();
    panel.WindowNameText->object().setName("WindowNameText");

    Layout& row = AddRow(page, "Types", at::Fill(0, 60, 0, kPageHead), 28);
    panel.overTakeButton = AddTypeCard(row, "overTakeButton", "overtake", TextKey::overtakeNetwork, TextKey::moreScore);
    panel.racingButton = AddTypeCard(row, "racingButton", "racing", TextKey::racingNetwork, TextKey::firstFinish);
    panel.speedButton = AddTypeCard(row, "speedButton", "speed", TextKey::speedNetwork, TextKey::firstFinish);
    panel.RandomButton = AddTypeCard(row, "RandomButton", "random", TextKey::random, "? ? ?");
}

}  // namespace

void DefineLobby() {
    DefinePanel(BuildSpinner);
    DefinePanel(BuildLobby);
    DefinePanel(BuildMatchTypes);
}

}  // namespace content
