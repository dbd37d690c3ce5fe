/*
 * Fills the room list and joins the room whose row is pressed. SetFindRoom clears the old rows and
 * asks the server; the answer arrives in OnRoomListUpdate, which passes the rooms that fit to
 * AddRow. ClickRoom hands the room's name to ConnectTip, whose callbacks then open the room.
 */
#include "game/online/lobby/find_room.h"

#include "game/core/panels/game_panel.h"
#include "game/core/user_info.h"
#include "game/online/lobby/connect_tip.h"
#include "game/online/lobby/room_options.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"

namespace game {
namespace {

/// A filter that names no property, and so matches every room.
constexpr const char* kEveryRoom = "50";

}  // namespace

void FindRoom::OnStart() {
    noRoomTip->setShown(false);
    SetFindRoom();
}

void FindRoom::SetFindRoom() {
    for (const Handle<Object>& row : roomParent->children()) row->Destroy();
    Multiplayer().ListRooms(UserInfo::typedLobby, kEveryRoom);
}

int FindRoom::GetScenID(const services::RoomInfo& room) {
    return PunPlayerProp::FindScenID(room.properties).value_or(2);
}

void FindRoom::OnRoomListUpdate(const std::vector<services::RoomInfo>& roomList) {
    noRoomTip->setShown(roomList.empty());
    if (roomList.empty()) noRoomTip->SetLanguage(TextKey::noFindRoom);

    int listed = 0;
    for (const services::RoomInfo& room : roomList) {
        // Capacity tells the kinds apart: a ranked room holds 2 and is left out, while one created
        // as DEFAULT holds 5 and can be listed. A capacity of 0 is left out as well.
        const bool isCustom = room.maxPlayers != 0 && room.maxPlayers != MaxPlayers(RoomType::RANKING);
        // The number rises only for a room that gets a row, so the rows count 1, 2, 3 without
        // gaps.
        if (isCustom && room.name.find(findName) != std::string::npos) AddRow(room, ++listed);
    }
}

void FindRoom::AddRow(const services::RoomInfo& room, int number) {
    Log("{}", ToString(room.properties));
    Object& row = Instantiate(roomItem, roomParent);
    // ClickRoom joins by this name, because the label also carries the number, as in "2.Anna".
    row.setName(room.name);
    WireButton(*this, row.Get<Button>(), [go = Handle(row)] { ClickRoom(*go); });

    const RoomItem& item = *row.Get<RoomItem>();
    item.nameText->setPlainText(fmt::format("{}.{}", number, room.name));
    item.ShowPictures(PunPlayerProp::FindScenID(room.properties), PunPlayerProp::FindNetworkMode(room.properties),
                      room.properties.Get<bool>(PunPlayerProp::IsNixing));
}

void FindRoom::ClickRoom(Object& go) {
    Log("{}", go.Get<RoomItem>()->nameText->text());
    ConnectTip::Open(RoomType::DEFAULT).ConnectCreateRoom(go.name());
}

}  // namespace game
