#pragma once

#include <vector>

// Finds a way through the traffic, as a good player would judge it from the screen. It knows nothing of the controls.
namespace playtest {

struct Obstacle {
    float x = 0, z = 0;
    /// How near the player's centre may come to its centre without touching it.
    float reachX = 0, reachZ = 0;
    /// Its own speed in km/h.
    float speed = 0;
    bool oncoming = false;
};

/// The player's car, with the pedals held one way.
struct Motion {
    float x = 0;
    /// In units a second.
    float slideSpeed = 0;
    /// In km/h, which change by `acceleration` each second until they reach `finalSpeed`.
    float speed = 0, acceleration = 0, finalSpeed = 0;
};

struct Route {
    static constexpr float kStepSeconds = 0.1f;

    /// Where to be one step from now.
    float nextX = 0;
    /// How bad the touches are that even this route cannot avoid; 0 for none.
    float danger = 0;
    /// What the route costs in all, touches, narrow passes and overtakes together; lower is better.
    float cost = 0;
};

/// The best route for the next few seconds: clear of the traffic, and where it can be, near enough to it to score.
Route PlanRoute(const Motion& motion, const std::vector<Obstacle>& traffic);
/// The route that slides straight to `x` as fast as it can and stays there, as a player does who keeps to the lanes.
Route FollowLine(const Motion& motion, const std::vector<Obstacle>& traffic, float x);

}  // namespace playtest
