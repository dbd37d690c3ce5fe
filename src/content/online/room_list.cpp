/*
 * Builds the page that lists open rooms, and the row template for one room. The list component and
 * the panel share one object; the list gets the scrolled content as the parent for rows, and a
 * notice for when there are none.
 */
#include "content/online/screens.h"
#include "game/online/lobby/find_room.h"
#include "game/online/lobby/w_find_room.h"

namespace content {
namespace {

using namespace game;

void BuildRow(Object& row) {
    RoomItem& item = row.Add<RoomItem>();
    PlaceAt(row, at::AlongTop(140));
    row.Add<Image>().setSprite(Art(Plate::Card));
    row.Add<Button>();
    AddIcon(row, at::Left(vec2(64), {36, 0}), "users", theme::kMuted);
    item.nameText = AddLabel(row, "nameText", at::Fill(128, 20, 720, 20), {}, theme::kHeading.Left());
    item.nameText->setWraps(false);
    // The join plate reaches 248 in from the right, so the pictures start at 280. They end near
    // 690, clear of the name's inset of 720.
    AddRoomPictures(row, 100, 280, item);

    // Only a picture: the button component sits on the row itself.
    Image& join = AddPlate(row, "Join", at::Right({220, 96}, {28, 0}), Plate::Button, theme::kAccent);
    AddLabel(join, "Caption", kButtonFace, TextKey::joinRoom, theme::kHeading.Raised());
}

void BuildRoomList(W_FindRoom& panel) {
    FindRoom& list = panel.object().Add<FindRoom>();
    Object& page = AddFullPage(panel);
    panel.CloseButton = AddBackButton(page, "CloseButton", TextKey::findRoom);

    Image& well = AddPlate(
        page, "Well", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, theme::kMargin}, {1560, -kPageHead - 60}}, Plate::Well);
    list.roomParent = AddScrollList(well, "Rooms", at::Fill(20)).content();
    list.roomParent->setName("roomParent");

    Text& notice = AddLabel(well, "noRoomTip", at::Centre({1000, 80}, {0, -80}), TextKey::noFindRoom,
                            theme::kHeading.In(theme::kMuted));
    // A child of the notice, so that the two go together.
    AddIcon(notice, at::Top(vec2(150), {0, -180}), "search", theme::kSlate);
    list.noRoomTip = notice.object().Get<LanguageText>();
}

}  // namespace

void DefineRoomList() {
    DefineTemplate(FindRoom::roomItem, BuildRow);
    DefinePanel(BuildRoomList);
}

}  // namespace content
