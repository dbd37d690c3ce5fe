/*
 * Places the player's car, sorts its contacts into hits, scrapes and crashes, and ends or
 * interrupts the race. A crash in a career or online match starts a wreck routine that repairs the
 * car and resumes the race; elsewhere it is a game over. The time-out can arrive during a wreck,
 * so it cancels the routine and takes over the traffic car that was hit. The paths share Freeze,
 * which releases the controls and halts the race, and the race UI's isTimeStop flag, which marks a
 * race that has ended.
 */
#include "game/racing/driving/my_car.h"

#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/motion/routine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/ads/ads_test.h"
#include "game/core/loading_manager.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/race/pun_match_manager.h"
#include "game/online/results/network_jiesuan.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/fangxiangpan.h"
#include "game/racing/effects/broken_glass.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/layers.h"
#include "game/racing/race_mode.h"
#include "game/racing/rules/time_match.h"
#include "game/racing/sound/car_engine_sound.h"
#include "game/racing/traffic/ai_car.h"
#include "game/racing/traffic/ai_car_body_collider.h"
#include "game/racing/units.h"
#include "game/ui/pause/w_over.h"
#include "game/ui/results/w_completed.h"

namespace game {

namespace {

constexpr int kCrashesPerRun = 3;
constexpr float kWreckSeconds = 3;
constexpr float kWreckPenaltySeconds = 2;
/// From this many km/h on, rubbing along traffic no longer slows the car.
constexpr float kGlancingSpeed = 150;
constexpr float kScrapeRate = 10;

/// A full room has more cars than the road has lanes, so they stand closer.
constexpr int kFullRoom = 5;
constexpr float kFullRoomSpacing = 2.64f;

float StartLaneX() {
    const auto& points = kLaneX;
    if (!IsOnline()) return points[gameRandom().Int(0, points.size())];

    // Centres the places on the road: place 0 stands at -5.28, place 2 at 0 and place 4 at 5.28.
    const auto squeezed = [](int place) { return (place - kFullRoom / 2) * kFullRoomSpacing; };
    const auto& players = CurrentRoom().players();
    const auto own = std::find_if(players.begin(), players.end(), [](const auto& player) { return player->isLocal(); });
    const int place = own - players.begin();
    // A local player who is not in the list, or who stands beyond the fifth place, gets a random
    // one of the five squeezed places.
    if (own == players.end() || place >= kFullRoom) return squeezed(gameRandom().Int(0, kFullRoom));
    return players.size() >= kFullRoom ? squeezed(place) : points[place];
}

/// None when the other collider is not the body of a traffic car.
Handle<AICar> TrafficIn(const Contact& contact) {
    const Object& other = contact.other.object();
    return other.layer() == kTrafficLayer ? other.Get<AICarBodyCollider>()->aiCar() : nullptr;
}

// Tells a hit on the nose from one on the side: with a box 4 long, a contact counts from a z above
// 1.7.
bool IsHeadOn(const Contact& contact, const BoxCollider& own) {
    constexpr float kBumperDepth = 0.3f;
    return contact.point.z > own.size.z / 2 - kBumperDepth;
}

void CrackGlass(bool cracked) {
    UserInfo::GetCamera()->object().Get<BrokenGlass>()->setEnabled(cracked);
}

}  // namespace

void MyCar::OnStart() {
    object().setPosition({StartLaneX(), 0, 0});
    carManager = CarManager::Inst();
    carEngine = CarEngineSound::inst;
    matchUI = MatchUIManger::Inst();
    carManager->SetThirdCamera();
}

void MyCar::OnContactBegin(const Contact& contact) {
    if (matchUI->isGameOver) return;
    // Any new contact ends a burn, even one too light to be a crash.
    carManager->setIsDanqiShootig(false);
    onHit.Fire(contact.point);

    const Handle<AICar> traffic = TrafficIn(contact);
    // At 144 km/h a touch is only a hit, at 145 a crash. In a speed run, or against a car with
    // isNixing set, it is a crash at any speed.
    const bool isCrash = traffic && (carManager->speed >= kCrashSpeed || IsSpeedRun() || traffic->isNixing);
    if (!isCrash) {
        SoundManager::Play(SoundManager::AudioClips::hit);
        return;
    }

    if (IsHeadOn(contact, *object().Get<BoxCollider>())) traffic->Shove();
    if (IsCareer() || IsOnlineMatch()) {
        // Stored before the routine starts, because both Repair and a time-out during the wreck
        // need to know which car was hit.
        brokeCarTrans = traffic->object();
        StartRoutine(brokeCar());
    } else {
        overCar = traffic->object();
        GameOver();
    }
}

void MyCar::OnContactStay(const Contact& contact) {
    if (matchUI->isPause() || (carManager->speed >= kGlancingSpeed && TrafficIn(contact))) return;
    // Scaled by the physics step and not by the frame time, as contacts are reported once a step.
    // The speed is drawn toward 30, not to a standstill.
    Ease(carManager->speed, CarManager::kLowestSpeed, kScrapeRate * Physics::kStepSeconds);
    carManager->isHurt = true;
    carEngine->SetEngine(CarEngineSound::EngineState::jiansu);
    onScrape.Fire(contact.point);
}

void MyCar::OnContactEnd(const Contact&) {
    carManager->isHurt = false;
}

void MyCar::setSolid(bool solid) {
    object().Get<BoxCollider>()->setEnabled(solid);
    // A collider that is switched off hears of no contact ending.
    if (!solid) carManager->isHurt = false;
}

// The held controls are cleared here because a finger may still be down when the race stops; left
// set, they would go on driving the car after it resumes.
void MyCar::Freeze() {
    carManager->isZuo = carManager->isYou = carManager->isYoumen = carManager->isShache = false;
    carManager->fangxiangpan->Reset();
    carManager->carBody()->setShown(false);
    object().Get<RigidBody>()->velocity = {};
    setSolid(false);
    matchUI->Halt();
}

void MyCar::Smash() {
    Freeze();
    CrackGlass(true);
    SoundManager::Play(SoundManager::AudioClips::fail);
}

// Accepts a null handle, which leaves traffic alone. The cockpit that Freeze hid comes back only
// if the cockpit camera is in use.
void MyCar::Repair(Handle<Object> hit) {
    if (hit) UserInfo::AISpawnPool()->Despawn(*hit);
    carManager->carBody()->setShown(matchUI->cameraType() == CameraRigs::kCockpit);
    CrackGlass(false);
}

void MyCar::GameOver() {
    Smash();
    matchUI->isTimeStop = true;
    AdsTest::Inst()->ShowBanner(AdsTest::BannerType::BOTTON);
    if (IsWorldRoom()) lastRankingCount = PunMatchManager::inst->rankingCount;

    // The first and second crash open W_Over, the third goes on to the results.
    if (++overCount < kCrashesPerRun) {
        UIMgr::OpenPanel<W_Over>();
        return;
    }
    SoundManager::Inst()->StopTimeSound();
    if (IsWorldRoom()) {
        NetworkJiesuan::Open();
    } else {
        UIMgr::OpenPanel<W_Completed>();
    }
}

// Runs across frames: everything after the wait happens three seconds later, unless UpTimeOver
// stops the routine first.
Routine MyCar::brokeCar() {
    Smash();
    isWrecked_ = true;
    co_await Seconds{kWreckSeconds};
    isWrecked_ = false;

    // Emptied as it is read, so that a later time-out does not hand on a car that is already
    // despawned.
    Repair(std::exchange(brokeCarTrans, nullptr));
    matchUI->Run();

    const bool wonMeanwhile = matchUI->isTimeStop;
    // The penalty, which turns 20 seconds left into 18, is for a race whose clock still counts. A
    // stopped one, or an online race to the finish, skips it.
    if (wonMeanwhile || IsOnlineRaceToFinish()) co_return;
    matchUI->setTimes(matchUI->times() - kWreckPenaltySeconds);
    TimeMatch::inst->ShowTimeState();
}

void MyCar::UpTimeOver(bool isFailSound) {
    // Tests and sets the flag in one step, so a second call returns here, as does a call after
    // GameOver, which sets it too.
    if (std::exchange(matchUI->isTimeStop, true)) return;

    // A wreck must not bring the car back now. Clearing the road falls to the continue, if there is one.
    StopRoutines();
    isWrecked_ = false;
    // Becomes null when no wreck was running, which also drops a car left from an earlier crash.
    overCar = std::exchange(brokeCarTrans, nullptr);

    Freeze();
    if (isFailSound) SoundManager::Play(SoundManager::AudioClips::fail);
    AdsTest::Inst()->ShowBanner(AdsTest::BannerType::BOTTON);

    if (IsCareer()) {
        carManager->setIsDanqiShootig(false);
        UIMgr::OpenPanel<W_Over>();
    } else if (IsOnline()) {
        OpenOnlineResults();
    }
}

void MyCar::OpenOnlineResults() {
    const auto results = UIMgr::OpenPanel<W_Completed>();
    if (LoadingManager::Inst()->roomtype == RoomType::DEFAULT) {
        results->chengjiuObj->setShown(false);
        results->countDownText->setShown(true);
    } else {
        results->networkTipText->setShown(false);
    }
    // The mode may have no TimeMatch, so the instance is checked first.
    if (TimeMatch::inst) TimeMatch::inst->isUpTime = false;
}

}  // namespace game
