/*
 * Describes the three leaderboards as data and builds the lines that show them. Each Board pairs a
 * server column with pointers to the matching GameScore fields and the store's keys, so one piece
 * of code can fetch, list and show any of them.
 */
#include "game/cloud/leaderboard/board.h"

#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/core/user_info.h"

namespace game {
namespace {

/// The children of "UI/ScoreItem", in order.
enum ItemChild { kPlace, kName, kValue, kCar, kTime, kTier };

}  // namespace

// The values follow the order of Board's members. With kOnline, for example, `row.*board.value`
// reads the row's onlineScore.
const Board Board::kScore{
    "score",          &GameScore::score, &GameScore::useCar, &GameScore::useTime, UserInfo::BESTSCORE,
    UserInfo::USECAR, UserInfo::USETIME};
const Board Board::kOnline{
    "onlineScore",         &GameScore::onlineScore, &GameScore::onlineUseCar, &GameScore::onlineUseTime,
    UserInfo::ONLINESCORE, UserInfo::ONLINEUSECAR,  UserInfo::ONLINEUSETIME};
const Board Board::kSpeed{"speedScore",
                          &GameScore::speedScore,
                          &GameScore::speedUseCar,
                          &GameScore::speedUseTime,
                          UserInfo::BESTSPEEDSCORE,
                          UserInfo::BESTSPEEDUSECAR,
                          UserInfo::BESTSPEEDUSETIME};

// `done` is handed on as it is, so a caller whose callback touches a panel must wrap it in
// WhileAlive first.
void Board::Find(services::OnAnswer<std::vector<GameScore>> done) const {
    UserInfo::bmobPlexa()->Find<GameScore>(GameScore::TABLENAME, {.descendingBy = column, .limit = kRows},
                                           std::move(done));
}

Object& AddScoreItem(Object& list, const BoardLine& line) {
    Object& item = Instantiate("UI/ScoreItem", list);
    const auto write = [](Object& label, std::string text) { label.Get<Text>()->setPlainText(std::move(text)); };
    write(item.child(kPlace).child(0), std::to_string(line.place) + ".");
    write(item.child(kName), line.player.playerName.value_or(""));
    write(item.child(kValue), line.value);
    ShowCar(*item.child(kCar).Get<Image>(), line.car);
    write(item.child(kTime), line.time);
    // Goes through tier(), so a tier out of range gets the title of tier 0.
    write(item.child(kTier), UserInfo::TierTitle(line.player.tier()));
    return item;
}

void ShowCar(Image& image, std::optional<int> carId) {
    image.setSprite(carId ? UserInfo::GetCarSprite(std::to_string(*carId)) : nullptr);
    // The color is set in both cases, so an image hidden for one car shows again when it is reused
    // for another.
    image.setColor(image.sprite() ? Color{} : Color{0, 0, 0, 0});
}

}  // namespace game
