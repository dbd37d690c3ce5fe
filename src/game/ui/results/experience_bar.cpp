#include "game/ui/results/experience_bar.h"

#include "engine/core/log.h"
#include "game/core/language/get_language.h"
#include "game/core/user_info.h"
#include "game/ui/results/rewards.h"

namespace game {
namespace {

/// What the bar of the highest level reads, on both sides of its stroke.
constexpr int kFullBarPoints = UserInfo::lvExp[8];

}  // namespace

void ExperienceBar::ShowLevel(int level) {
    lv = level;
    preExp = ExperienceToReach(level);
    curLvExp = UserInfo::lvExp.at(level);
    lvExp = preExp + curLvExp;
    SetExpShow();
}

void ExperienceBar::SetExpShow() {
    const bool atTop = lv >= UserInfo::kMaxLevel;
    const int span = atTop ? kFullBarPoints : curLvExp;
    // A level that was won as a prize comes without its experience.
    const int points = atTop ? span : std::clamp(curExp - preExp, 0, span);
    expText->setText(fmt::format("{}/{}", points, span));
    expTiao->setFillAmount(static_cast<float>(points) / span);
    LvText->setText(atTop ? "MAX" : GetLanguage::Format(TextKey::level, {std::to_string(lv)}));
}

}  // namespace game
