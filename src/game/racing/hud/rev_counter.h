#pragma once

namespace game {

class CarManager;
struct RaceHud;

/// The gear display and the rev needles. They are for show: the needle climbs through as many equal gears as the car's
/// row names, whatever the three gears of the driving model do.
class RevCounter {
public:
    void Start();
    void Update(const CarManager& car, RaceHud& hud);

private:
    int gear = 1;
    /// The width of one gear in km/h.
    float everySpeed = 1;
    /// What the HUD needle's angle is divided by for the cockpit's.
    float upAngle = 1;
    /// The needle's target under throttle, the phase of its tremble at top speed, and its angle.
    float speedAngle = 0, sin = 0, curAngles = 0;
};

}  // namespace game
