#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/core/game_inst.h"
#include "game/online/network_callbacks.h"

namespace game {

/// The controller of the menu scene. It opens the bars and the transition, and holds what the menu's panels share.
class MainUIManager : public NetworkCallbacks {
public:
    /// None outside the menu scene.
    static inline Handle<MainUIManager> inst;

    /// The showroom's models by garage index, each made when it is first looked at, and the one on show.
    std::vector<Handle<Object>> cars;
    Handle<Object> myCar;

    /// By NetworkMode.
    std::vector<SpriteRef> networkModeSprites;
    /// The signs of the one-way and of the two-way road.
    std::vector<SpriteRef> lubiao;
    /// The open waiting room.
    Handle<Object> room;

    /// Plays the garage's engine preview, which has run for `engineTimes` seconds.
    Handle<AudioSource> enginSound;
    float engineTimes = 0;

    /// Writes the player's name and tier into the top bar.
    void SetTopUI();

    /// Asks the backend for the latest version, and gives notice if it is newer than this one.
    void GetVersion();
    void CreateVersionTip(const std::string& gameVersion);

    void connetPhoton();
    /// Quits the application.
    void Tuichu();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void TimeEnginePreview();
};

}  // namespace game
