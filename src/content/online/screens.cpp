/*
 * Gathers the definitions of the online screens behind one call, and supplies the room pictures
 * that several of them share.
 */
#include "content/online/screens.h"

#include "content/online/online.h"
#include "game/core/user_info.h"

namespace content {

using namespace engine;

void DefineOnline() {
    DefineLobby();
    DefineRoomCreation();
    DefineRoomList();
    DefineWaitingRooms();
    DefineWorldWindows();
    DefineOldLobby();
}

Image& AddScenePicture(Parent parent, std::string name, const Place& place, int sceneNumber) {
    Image& frame = AddPlate(parent, "SceneFrame", place, Plate::RoundSmall, theme::kInk);
    // The inset of 5 leaves the frame visible as a border. The caller gets this picture, not the
    // frame, so that its sprite can be changed.
    Image& picture = AddTint(frame, std::move(name), at::Fill(5), kWhite);
    picture.setSprite(game::UserInfo::GetSceneSprite(std::to_string(sceneNumber)));
    return picture;
}

// Places run leftwards from the right end. With height 100 and margin 280 they lie at 280, 396 and
// 512.
void AddRoomPictures(Parent strip, float height, float margin, game::RoomPictures& pictures) {
    const float step = height + 16;
    pictures.sceneImage =
        AddScenePicture(strip, "sceneImage", at::Right({height * 16 / 9, height}, {margin + 2 * step, 0}), 1);
    pictures.modeImage =
        AddPicture(strip, "modeImage", at::Right(vec2(height), {margin + step, 0}), "pictures/match_none");
    pictures.directImage = AddPicture(strip, "directImage", at::Right(vec2(height), {margin, 0}), "pictures/one_way");
}

}  // namespace content
