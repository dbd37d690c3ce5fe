/*
 * Builds the ranking board of an online race, with the large rank and countdown numerals beside
 * it, all under one NetworkUI box that can be switched as a whole. The rows are laid out empty
 * except for their place number; the NetworkScores component on the board gets the car pictures,
 * and the race controller gets the handles.
 */
#include "content/hud/pieces.h"
#include "game/core/config/get_config.h"
#include "game/core/user_info.h"
#include "game/online/race/network_scores.h"

namespace content::hud {

using namespace engine;

namespace {

constexpr vec2 kRowSize{370, 66};
// Anchor and pivot sit on the right edge with the pivot at the top, so the board grows downward as
// rows are added.
constexpr Place kBelowTheMirror{{1, 0.715f}, {1, 0.715f}, {1, 1}, {-kEdge, 0}, kRowSize};

void AddBoardRow(Parent board, int place) {
    constexpr theme::Type kFigure = theme::kNumerals.Sized(27);
    Image& row = AddPlate(board, "Row" + std::to_string(place), at::Centre(kRowSize), Plate::Glass);
    row.setBorderScale(0.6f);
    AddLabel(row, "Place", at::Left({44, 50}, {2, 0}), std::to_string(place), theme::kNumerals.Sized(40));
    // A long name must stay on one line, since the figures start right below it.
    AddLabel(row, "Name", at::TopLeft({244, 32}, {50, 3}), {}, theme::kHeading.Sized(28).Left()).setWraps(false);
    AddLabel(row, "Score", at::BottomLeft({90, 30}, {50, 3}), {}, kFigure.Left());
    AddLabel(row, "Distance", at::BottomLeft({110, 30}, {146, 3}), {}, kFigure.Left());
    AddLabel(row, "Time", at::BottomRight({96, 30}, {14, 3}), {}, kFigure.Right());
    AddPicture(row, "Car", at::TopRight({68, 36}, {8, 1}));
}

std::vector<SpriteRef> CarPicturesById() {
    std::vector<SpriteRef> pictures;
    for (const game::CarConfig& car : game::GetConfig::Inst().carsConfig().cars) {
        // A car's ID is its index, so the list grows to fit whatever order the IDs come in. IDs 1
        // and 3 alone give four entries, with 0 and 2 left as default sprites.
        pictures.resize(std::max<std::size_t>(pictures.size(), car.ID + 1));
        pictures[car.ID] = game::UserInfo::GetCarSprite(std::to_string(car.ID));
    }
    return pictures;
}

}  // namespace

void AddLiveBoard(Object& root, game::RaceHud& hud) {
    hud.NetworkUI = AddBox(root, "NetworkUI");
    Layout& board = AddColumn(*hud.NetworkUI, "NetworkScores", kBelowTheMirror, 4);
    board.fitsContent = true;
    // Places count from 1, both in the label and in the row's object name.
    for (int place = 1; place <= game::NetworkScores::kRows; ++place) AddBoardRow(board, place);
    board.object().Add<game::NetworkScores>().carSprites = CarPicturesById();
    hud.NetworkScores = board.object();

    hud.worldRankingText =
        AddRimmedLabel(*hud.NetworkUI, "worldRankingText", at::TopLeft({170, 100}, {266, 24}), {}, 88, theme::kGold);
    hud.countDownText =
        AddRimmedLabel(*hud.NetworkUI, "countDownText", at::Centre({500, 160}, {0, 240}), {}, 150, theme::kDanger);
}

}  // namespace content::hud
