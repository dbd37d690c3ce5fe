/*
 * Builds the two waiting rooms, one for custom matches and one for ranked duels. Both start from
 * the same page and the same seats, and put a room manager beside the panel on its object. The
 * page must come first, since it makes the leave button and fills the fields common to both
 * managers. Seats are then added to a row, with as many as the room type allows.
 */
#include "content/online/screens.h"
#include "game/online/lobby/room_options.h"
#include "game/online/rooms/ranking_room_manager.h"
#include "game/online/rooms/room_manager.h"
#include "game/online/rooms/waiting_room_panels.h"

namespace content {
namespace {

using namespace game;

/// Shows its object only while another is hidden.
class ShownWithout : public Widget {
public:
    explicit ShownWithout(Object& other) : other_(other) {}

    // The flag multiplies the alpha by 0 or 1, so the object stays in place and merely turns
    // invisible. Nothing has to be told when the other one changes.
    void Adjust(Look& look) const override { look.tint.a *= !other_->shown(); }

private:
    Handle<Object> other_;
};

/// The page with its leave button, and across its head the room's name and pictures.
template <class Panel>
Object& AddRoomPage(Panel& panel, WaitingRoom& room) {
    // The panel gets the leave button, while the room's manager gets the name, the pictures and
    // the hidden test label.
    Object& page = AddFullPage(panel);
    panel.CloseButton = AddBackButton(page, "CloseButton");
    Object& head = AddBox(page, "Head", at::AlongTop(kPageHead));
    room.roomName = AddLabel(head, "roomName", at::Fill(184, 14, 560, 10), {}, theme::kTitle.Sized(64).Left());
    room.roomName->setWraps(false);
    AddRoomPictures(head, 112, theme::kMargin, room);
    room.test = AddLabel(page, "test", at::BottomLeft({200, 40}), {}, theme::kNote);
    room.test->setShown(false);
    return page;
}

/// A card with a player's name, car and status as its first children, in that order.
Object& AddSeat(Parent players, int index, vec2 size) {
    // Names count from 1, indices from 0. Whatever else a seat needs has to be added after this
    // function returns, or the places of the first three children shift.
    Object& seat = AddPlate(players, fmt::format("Player{}", index + 1), at::Centre(size), Plate::Card).object();
    AddLabel(seat, "Name", at::AlongBottom(70, 112, 20), {}, theme::kHeading).setWraps(false);
    AddPicture(seat, "Car", at::Fill(14, 190, 14, 60));
    AddLabel(seat, "Status", at::AlongBottom(60, 40, 20), TextKey::ready, theme::kTitle.Sized(46).In(theme::kGo))
        .setShown(false);
    return seat;
}

// Needs a seat from AddSeat, because it finds the car picture by its child index. The placeholder
// shows for as long as that picture is hidden.
void MarkWhileEmpty(Object& seat) {
    Object& empty = AddBox(seat, "Empty");
    empty.Add<ShownWithout>(seat.child(WaitingRoom::kCar));
    AddPlate(empty, "Well", at::Fill(10), Plate::Well);
    AddIcon(empty, at::Centre(vec2(130), {0, 50}), "user", theme::kSlate.WithAlpha(0.6f));
    AddLabel(empty, "Waiting", at::Centre({296, 60}, {0, -80}), TextKey::WaitPlayers, theme::kNote).setWraps(false);
}

void AddKickButton(Object& seat, RoomManager& room) {
    Button& kick =
        AddIconButton(seat, "Kick", at::TopRight(vec2(theme::kTouchSize), {-14, -24}), "close", theme::kDanger);
    // Sits on the kick button itself, so each seat has its own, and the callback's reference is to
    // a component of the same object as the button.
    LeavePlayer& leave = kick.object().Add<LeavePlayer>();
    leave.roomManager = room;
    WireButton(leave, kick, [&leave] { leave.ClickLeavePlayer(); });
}

void BuildCustomRoom(W_Room& panel) {
    RoomManager& room = panel.object().Add<RoomManager>();
    Object& page = AddRoomPage(panel, room);
    room.players = AddRow(page, "players", at::Fill(0, 200, 0, kPageHead + 20), 26).object();
    for (int index = 0; index < MaxPlayers(RoomType::DEFAULT); ++index) {
        Object& seat = AddSeat(*room.players, index, {340, 480});
        AddKickButton(seat, room);
        MarkWhileEmpty(seat);
    }

    room.readyButton =
        AddButton(page, "readyButton", at::Bottom({520, 132}, {0, 60}), TextKey::ready, {"flag", theme::kGo});
    // The caption is fetched as a LanguageText, so the manager can switch it by text key.
    room.readyButtonText = CaptionOf(*room.readyButton, "readyButtonText").object().Get<LanguageText>();
    WireButton(room, room.readyButton, [&room] { room.ClickPlay(); });
}

void BuildRankedRoom(W_RankingRoom& panel) {
    RankingRoomManager& room = panel.object().Add<RankingRoomManager>();
    Object& page = AddRoomPage(panel, room);
    // Valid only after AddRoomPage, which sets the panel's button.
    room.backButton = panel.CloseButton;

    Object& duel = AddBox(page, "Duel", at::Fill(0, 40, 0, kPageHead));
    AddRays(duel, at::Centre(vec2(760)), theme::kAccent.WithAlpha(0.5f));
    // The spacing of 440 keeps a gap between the seats for the trophy, the versus sign and the
    // countdown, the widest of which is 360. No seat here gets a kick button.
    room.players = AddRow(duel, "players", at::Fill(), 440).object();
    for (int index = 0; index < MaxPlayers(RoomType::RANKING); ++index)
        MarkWhileEmpty(AddSeat(*room.players, index, {600, 600}));

    AddPicture(duel, "Trophy", at::Centre(vec2(220), {0, 190}), "pictures/trophy");
    AddLabel(duel, "Versus", at::Centre({360, 190}, {0, -10}), "VS", theme::kTitle.Sized(170));
    // Spans -295 to -105, directly under the versus sign, which ends at -105.
    room.daojishiText = AddLabel(duel, "daojishiText", at::Centre({300, 190}, {0, -200}), {},
                                 theme::kTitle.Sized(160).In(theme::kGold));
}

}  // namespace

// The panel type is deduced from each builder's parameter and gives the template its name.
void DefineWaitingRooms() {
    DefinePanel(BuildCustomRoom);
    DefinePanel(BuildRankedRoom);
}

}  // namespace content
