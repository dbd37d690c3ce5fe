#pragma once

#include "content/ui/kit.h"
#include "game/online/presentation.h"

// What the files of this folder share.
namespace content {

void DefineLobby();
void DefineRoomCreation();
void DefineRoomList();
void DefineWaitingRooms();
void DefineWorldWindows();
void DefineOldLobby();

/// The template of a panel, whose builder gets the panel's component to fill.
template <class Panel>
void DefinePanel(void (*build)(Panel&)) {
    engine::DefineTemplate(std::string("UI/") + Panel::NAME,
                           [build](engine::Object& root) { build(root.Add<Panel>()); });
}

/// A scene's picture in a frame with round corners.
engine::Image& AddScenePicture(Parent parent, std::string name, const Place& place, int sceneNumber);

/// A room's scene, match type and road side by side, at the right end of a strip of that height.
void AddRoomPictures(Parent strip, float height, float margin, game::RoomPictures& pictures);

}  // namespace content
