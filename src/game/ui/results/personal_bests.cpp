#include "game/ui/results/personal_bests.h"

#include "game/cloud/backend.h"
#include "game/cloud/game_score.h"
#include "game/cloud/ios_report_score.h"
#include "game/core/user_info.h"

namespace game {
namespace {

void Upload(const GameScore& record, const RaceRecord& race, const char* carKey, const char* timeKey) {
    store().SetInt(carKey, race.carId);
    store().SetInt(timeKey, static_cast<int>(race.seconds));
    UserInfo::bmobPlexa()->Update(GameScore::TABLENAME, store().GetText(UserInfo::OBJECTID), record,
                                  [onFailure = race.onUploadFailure](const auto& answer) {
                                      if (QueryFailed(answer.error)) onFailure();
                                  });
}

}  // namespace

void KeepBestScore(int score, const RaceRecord& race) {
    if (score <= store().GetInt(UserInfo::BESTSCORE)) return;
    store().SetInt(UserInfo::BESTSCORE, score);
    if (!UserInfo::objectID().empty()) {
        GameScore record;
        record.score = score;
        record.useCar = race.carId;
        record.useTime = GameScore::TimeText(race.seconds);
        Upload(record, race, UserInfo::USECAR, UserInfo::USETIME);
    }
    IOSReportScore::SetIOSReportScore();
}

void KeepBestOnlineScore(int score, const RaceRecord& race) {
    if (score <= store().GetInt(UserInfo::ONLINESCORE)) return;
    store().SetInt(UserInfo::ONLINESCORE, score);
    GameScore record;
    record.onlineScore = score;
    record.onlineUseCar = race.carId;
    record.onlineUseTime = GameScore::TimeText(race.seconds);
    Upload(record, race, UserInfo::ONLINEUSECAR, UserInfo::ONLINEUSETIME);
}

void KeepBestSpeed(float kmh, const RaceRecord& race) {
    if (kmh <= static_cast<float>(store().GetInt(UserInfo::BESTSPEEDSCORE))) return;
    GameScore record;
    record.speedScore = static_cast<int>(kmh);
    record.speedUseCar = race.carId;
    record.speedUseTime = GameScore::TimeText(race.seconds);
    store().SetInt(UserInfo::BESTSPEEDSCORE, *record.speedScore);
    Upload(record, race, UserInfo::BESTSPEEDUSECAR, UserInfo::BESTSPEEDUSETIME);
}

}  // namespace game
