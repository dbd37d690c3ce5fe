/*
 * Sets up one stop of the career map from the ID in its object's name. Comparing that ID with
 * UserInfo::activeLevel() tells which stops are locked, and the stop that equals it selects
 * itself.
 */
#include "game/ui/career/level_item.h"

#include "game/core/config/get_config.h"
#include "game/core/user_info.h"
#include "game/ui/career/car_scene_manager.h"

namespace game {
namespace {

constexpr Color kDone = Rgb(0x828282);
constexpr Color kLocked = Rgb(0x31464f);
constexpr Color kSelected = Rgb(0x0076ff);

}  // namespace

void LevelItem::OnCreate() {
    // Throws if the name does not begin with a number.
    const int id = std::stoi(object().name());
    sceneManager = object().GetAbove<CarSceneManager>();
    levelConfig = GetConfig::Inst().levelsConfig().GetIDCfg(id);
    // Once the last level is won it looks done, but the map still opens on it.
    const bool highest = id == UserInfo::activeLevel();
    isActiveLevel = UserInfo::IsFirstClear(id);
    lockLevel = id > UserInfo::activeLevel();

    nameText->setText(object().name());
    ShowSelected(false);
    if (lockLevel) matchImage->setSprite(sceneManager->lockSprite);
    // Comes last, as Select reads levelConfig and both flags, and ShowSelected(false) would undo
    // its highlight.
    if (highest) sceneManager->Select(*this);
}

void LevelItem::ShowSelected(bool selected) {
    levelImage->setColor(isActiveLevel ? kYellow : selected ? kSelected : lockLevel ? kLocked : kDone);
}

}  // namespace game
