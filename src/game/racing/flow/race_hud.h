#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The pieces of the race's head-up display, all set by the scene. A race destroys those that it has no use for.
struct RaceHud {
    using Piece = engine::Handle<engine::Object>;
    using Label = engine::Handle<engine::Text>;
    using Picture = engine::Handle<engine::Image>;

    /// The anchored heights at which the mission tip and the goal panel wait out of sight, and to which they slide.
    static constexpr float kWaitingY = 188;
    static constexpr float kMissionTipY = -60;
    static constexpr float kGoalPanelY = -110;

    /// The root, hidden while the race is paused or over.
    Piece UI;
    /// The first countdown, outside the root. It is hidden until the race may start.
    Piece go;
    Piece pauseButton;

    /// The throttle and brake pedals.
    std::vector<Piece> controlButtons;
    /// The layouts of the tilt, buttons and wheel modes.
    std::vector<Piece> caozuoObj;

    /// The nitro controls, their bars and their buttons' images; the sprites of a ready and of an unready button.
    std::vector<Piece> danqiObj;
    std::vector<Picture> danqitiao, danqiImages;
    std::vector<engine::SpriteRef> danqiSprites;

    Label scoreText;
    /// Its parent is the whole speed readout, which a setting hides.
    Label speedText;
    /// The gear, and the rev needle.
    Label dangweiText;
    Piece zhizhen;

    /// The clock panel, with an Animator that knows "IsNoTime"; its digits, and its two localised labels.
    Piece timeObj;
    Label timeNumText, timeText, timeWenziText;
    /// What a checkpoint adds. It hides itself again.
    Label addTimeTip;
    /// The goal panel with its TimeMatch, and the mission tip. Both wait above the screen until they slide in.
    Piece timeMatch, gameModeTip;

    Piece comboObj;
    Picture comboImage;
    Label comboText;
    /// The overtake popups: a text for the points, whose first child has a text for the seconds.
    std::vector<Piece> leftTips, rightTips;

    /// All that only online races show: the live board, the player's place and the finisher countdown.
    Piece NetworkUI, NetworkScores;
    Label worldRankingText, countDownText;
};

}  // namespace game
