#pragma once

#include <string>

#include "game/core/language/language_text.h"
#include "game/online/network_callbacks.h"
#include "game/online/presentation.h"

namespace game {

/// On a row of the room list, beside its button.
class RoomItem : public Component, public RoomPictures {
public:
    Handle<Text> nameText;
};

/// Asks once for the lobby's rooms, shows a row for each but the ranked ones, and joins the one that is picked.
class FindRoom : public NetworkCallbacks {
public:
    static constexpr const char* roomItem = "UI/RoomItem";

    /// Set by the template: the notice of an empty list, and the parent of the rows.
    Handle<LanguageText> noRoomTip;
    Handle<Object> roomParent;

    /// Only rooms with this in their names are shown.
    std::string findName;

    void SetFindRoom();

    /// A listed room's scene; 2 when it names none.
    static int GetScenID(const services::RoomInfo& room);

private:
    void OnStart() override;
    void OnRoomListUpdate(const std::vector<services::RoomInfo>& roomList) override;
    void AddRow(const services::RoomInfo& room, int number);
    static void ClickRoom(Object& go);
};

}  // namespace game
