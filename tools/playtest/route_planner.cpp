#include "playtest/route_planner.h"

#include <array>

#include "engine/core/math.h"
#include "game/racing/traffic/ai_car.h"
#include "game/racing/units.h"

namespace playtest {
namespace {

// The road is cut into strips and the future into steps. A route takes one strip in each step.
constexpr float kStripWidth = 0.15f;
constexpr int kStrips = 89;
constexpr int kSteps = 28;
static_assert(kStripWidth * (kStrips - 1) / 2 < game::kRoadEdgeX + 0.01f);

constexpr float kLeastClearance = 0.15f;
constexpr float kEasyClearance = 0.7f;
constexpr float kScoringReach = 4.6f;

constexpr float kTouchCost = 1000;
constexpr float kNarrowCost = 6;
constexpr float kOvertakeGain = 1;
constexpr float kSlideCostPerStrip = 0.01f;
/// For each unit from the middle of the road, where there are two ways out.
constexpr float kVergeCost = 0.003f;
/// The future is less certain: each step counts this much of the one before.
constexpr float kDiscount = 0.96f;

struct Cost {
    float total = 0, danger = 0;
};
using Row = std::array<Cost, kStrips>;

float StripX(int strip) {
    return (strip - kStrips / 2) * kStripWidth;
}

int StripAt(float x) {
    return std::clamp<int>(std::lround(x / kStripWidth) + kStrips / 2, 0, kStrips - 1);
}

/// What a step from one strip into another costs in itself, leaving aside what comes after.
Cost StepCost(const Row& row, int from, int to) {
    // The car is in both strips during the step.
    const Cost &left = row[from], &entered = row[to];
    const float total =
        (left.total + entered.total) / 2 + kSlideCostPerStrip * std::abs(to - from) + kVergeCost * std::abs(StripX(to));
    return {total, left.danger + entered.danger};
}

/// Charges the strips for an obstacle that moves from `from` to `to` along the road in this step.
void Charge(Row& row, const Obstacle& obstacle, float from, float to) {
    const float reach = obstacle.reachZ + kEasyClearance;
    if (std::min(from, to) > reach || std::max(from, to) < -reach) return;
    const bool passing = from > 0 && to <= 0;
    for (int strip = 0; strip < kStrips; ++strip) {
        const float apart = std::abs(StripX(strip) - obstacle.x);
        const float clearance = apart - obstacle.reachX;
        if (clearance < kLeastClearance) {
            const float depth = 1 + kLeastClearance - clearance;
            row[strip].danger += depth;
            row[strip].total += kTouchCost * depth;
        } else if (clearance < kEasyClearance) {
            row[strip].total += kNarrowCost * (kEasyClearance - clearance);
        }
        if (passing && apart < kScoringReach) row[strip].total -= kOvertakeGain;
    }
}

std::vector<Row> Forecast(const Motion& motion, std::vector<Obstacle> traffic) {
    std::vector<Row> rows(kSteps);
    float speed = motion.speed;
    for (Row& row : rows) {
        speed = engine::MoveToward(speed, motion.finalSpeed, motion.acceleration * Route::kStepSeconds);
        for (Obstacle& obstacle : traffic) {
            const float from = obstacle.z;
            obstacle.z += game::AICar::Drift(obstacle.speed, obstacle.oncoming, speed) * Route::kStepSeconds;
            Charge(row, obstacle, from, obstacle.z);
        }
    }
    return rows;
}

}  // namespace

Route PlanRoute(const Motion& motion, const std::vector<Obstacle>& traffic) {
    const std::vector<Row> rows = Forecast(motion, traffic);
    const int stride = std::max(1, static_cast<int>(motion.slideSpeed * Route::kStepSeconds / kStripWidth));
    const int start = StripAt(motion.x);

    // From the last step backward: the cost of the best way on from each strip.
    Row onward{};
    int next = start;
    for (int step = kSteps - 1; step >= 0; --step) {
        Row best;
        for (int from = 0; from < kStrips; ++from) {
            best[from].total = INFINITY;
            for (int to = std::max(from - stride, 0); to <= std::min(from + stride, kStrips - 1); ++to) {
                const Cost here = StepCost(rows[step], from, to);
                const float total = here.total + kDiscount * onward[to].total;
                if (total >= best[from].total) continue;
                best[from] = {total, here.danger + kDiscount * onward[to].danger};
                if (step == 0 && from == start) next = to;
            }
        }
        onward = best;
    }
    return {StripX(next), onward[start].danger, onward[start].total};
}

Route FollowLine(const Motion& motion, const std::vector<Obstacle>& traffic, float x) {
    const std::vector<Row> rows = Forecast(motion, traffic);
    Route route{engine::MoveToward(motion.x, x, motion.slideSpeed * Route::kStepSeconds)};
    float at = motion.x, weight = 1;
    for (const Row& row : rows) {
        const float from = std::exchange(at, engine::MoveToward(at, x, motion.slideSpeed * Route::kStepSeconds));
        const Cost step = StepCost(row, StripAt(from), StripAt(at));
        route.danger += weight * step.danger;
        route.cost += weight * step.total;
        weight *= kDiscount;
    }
    return route;
}

}  // namespace playtest
