/*
 * Rolls the road's root back by the car's speed. Whenever the travel completes another section
 * length, KeepUpWith retires the rearmost section, lays the next at the front, hangs a gate on it
 * if one is due, and picks its successor. Sections are numbered from 0 in laying order, the
 * opening ones included, and gates are placed by that number.
 */
#include "game/racing/road/ground_manager.h"

#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/config/get_config.h"
#include "game/core/user_info.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/road/zhongdian.h"

namespace game {

namespace {

/// How much road the mirrors get behind the car, in world units. The whole set of sections starts that much earlier.
constexpr int kRoadBehindMirrors = 200;
/// Extra chances, beside each group's one, that the same group comes again.
constexpr int kRepeatChances = 2;

}  // namespace

void GroundManager::OnStart() {
    matchUI = MatchUIManger::Inst();
    zhongdianSpawnPool = Pool::Find(Zhongdian::kPoolName);

    const bool mirrorsOn = UserInfo::mirrorOn();
    setBack_ = mirrorsOn ? kRoadBehindMirrors : 0;
    saidaoAll->setLocalPosition({0, 0, -setBack_});
    // The opening sections are the first ones of group 0, so laying goes on there at index 7 or
    // 11.
    groundCount = groundsTransCounts = mirrorsOn ? kLiveSectionsWithMirrors : kLiveSections;

    int dealt = 0;
    for (Grounds& group : grounds) {
        for (int i = 0; i < group.quyuCount; ++i) group.quyu.push_back(saidaoAll->child(dealt++));
    }
    for (int i = 0; i < saidaoAll->childCount(); ++i) {
        const bool opens = i < groundsTransCounts;
        saidaoAll->child(i).setShown(opens);
        if (opens) curActiveQuyu.push_back(saidaoAll->child(i));
    }
}

void GroundManager::OnFrame() {
    // Whoever has loaded first must not roll toward the finish while the others still load.
    const bool waitingForPlayers = IsOnlineMatch() && !matchUI->isStart;
    if (matchUI->isPause() || waitingForPlayers) return;
    object().Move({0, 0, -carManger->speed * kUnitsPerKmh * deltaTime()});
    KeepUpWith(travel());
}

void GroundManager::KeepUpWith(float progress) {
    // At most one section is laid per call; a longer step is caught up in the following frames.
    if (progress < distans * (groundAllCount + 1)) return;

    // Retiring comes first because the next section can be this very one, when a group of exactly
    // 11 repeats with 11 live. Hiding it afterwards would leave a hole at the front.
    curActiveQuyu.front()->setShown(false);
    curActiveQuyu.pop_front();

    const int number = groundAllCount++ + groundsTransCounts;
    Object& section = *grounds.at(sceneCount).quyu.at(groundCount);
    section.setLocalPosition({0, 0, distans * number});
    section.setShown(true);
    curActiveQuyu.push_back(section);

    PlaceGateIfDue(section, number);
    ChooseNextSection();
}

void GroundManager::PlaceGateIfDue(Object& section, int number) {
    if (IsCareer() && matchUI->curMatchType == MatchUIManger::MatchType::TIME) {
        const LevelConfig& level = RaceLevel();
        // A distance of 20 puts gates on sections 19, 39 and so on. Numbers here start at 7 or 11
        // and are tested for equality, so the distance must be greater than that.
        if (zhongdianCount >= level.count || number != level.distance * (zhongdianCount + 1) - 1) return;
        PlaceGate(section, 0, ++zhongdianCount == level.count);
    } else if (IsOnlineRaceToFinish()) {
        // Everyone races the same distance, with mirrors or without.
        const int finish = distans * (UserInfo::neworkDistance - 1) + setBack_;
        // With sections of 150 units and a distance of 20, the finish is at 2850, the start of
        // section 19. Mirrors make it 3050, which is 50 units into section 20.
        if (number == finish / distans) PlaceGate(section, finish % distans, true);
    }
}

void GroundManager::PlaceGate(Object& section, float offset, bool isFinish) {
    Object& gate = *zhongdianSpawnPool->Spawn(Zhongdian::kTemplateName);
    gate.setParent(section);
    gate.setLocalPosition({0, 0, offset});
    gate.setLocalScale(vec3(1));
    if (isFinish) gate.Get<Zhongdian>()->MakeFinish();
}

void GroundManager::ChooseNextSection() {
    if (++groundCount < grounds.at(sceneCount).quyuCount) return;
    const int groups = grounds.size();
    // A draw at or above the number of groups keeps the present group, which then starts over.
    if (const int drawn = gameRandom().Int(0, groups + kRepeatChances); drawn < groups) sceneCount = drawn;
    groundCount = 0;
}

}  // namespace game
