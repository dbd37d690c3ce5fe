/*
 * Keeps the one selected level of the career map and shows its details. A click on a level's
 * button leads to Select, and so does LevelItem when it creates the highest unlocked level. Select
 * moves the highlight, swaps the play object for the locked one and fills in the texts. Play hands
 * the selected level to LoadingManager and starts the race.
 */
#include "game/ui/career/car_scene_manager.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/modes/start_race.h"

namespace game {
namespace {

LanguageText& LanguageOf(Handle<Text> text) {
    return *text->object().Get<LanguageText>();
}

}  // namespace

void CarSceneManager::OnStart() {
    // Child 0 is not a level, so the count starts at 1. Each child from there on must carry a
    // Button and a LevelItem.
    for (int index = 1; index < ground->childCount(); ++index) {
        const Handle<Object> item = ground->child(index);
        item->Get<Button>()->onClick.Add(*this, [this, item] { OnButtonClick(*item); });
    }
}

void CarSceneManager::OnFrame() {
    if (input().KeyWentDown(Key::S)) Play();
}

// The marker cannot be a child of the map, where it would count as a level, so it has to follow the map's drags.
void CarSceneManager::OnLateFrame() {
    // Needs a selected level, which LevelItem::OnCreate provides.
    jiantouObj->setPosition(lastLevel->object().position());
}

void CarSceneManager::OnButtonClick(Object& item) {
    SoundManager::Click();
    Select(*item.Get<LevelItem>());
}

void CarSceneManager::Select(LevelItem& level) {
    // The old level is reset before the new one is lit, so that selecting the same level twice
    // leaves it highlighted.
    if (lastLevel) lastLevel->ShowSelected(false);
    level.ShowSelected(true);
    lastLevel = level;

    playObj->setShown(!level.lockLevel);
    lockPlayObj->setShown(level.lockLevel);
    // A level already won is neither active nor locked, so its earnings are hidden.
    earnText->setShown(level.isActiveLevel || level.lockLevel);
    SetInfo(*level.levelConfig);
}

void CarSceneManager::SetInfo(const LevelConfig& levelConfig) {
    sceneImage->setSprite(UserInfo::GetSceneSprite(std::to_string(levelConfig.scene)));
    LanguageOf(matchCountText).SetLanguage(TextKey::missionCount, {std::to_string(levelConfig.ID)});
    matchInfoText->setText(UserInfo::GetGameInfoStr(levelConfig, LanguageOf(matchInfoText)));
    LanguageOf(earnText).SetLanguage(TextKey::earn, {std::to_string(levelConfig.earn)});

    // The flag doubles as the index into lubiao: 0 for one-way, 1 for two-way.
    const bool twoWay = levelConfig.direction != 0;
    lubiaoImage->setSprite(MainUIManager::inst->lubiao.at(twoWay));
    LanguageOf(roadText).SetLanguage(twoWay ? TextKey::twoWay : TextKey::oneWay);
}

void CarSceneManager::Play() {
    LoadingManager::Inst()->gameMode = GAMEMODE::CAREER;
    LoadingManager::Inst()->ChooseLevel(*lastLevel->levelConfig);
    StartChosenRace();
}

}  // namespace game
