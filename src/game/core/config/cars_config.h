#pragma once

#include <string>
#include <vector>

namespace game {

/// One car. Speeds are km/h and accelerations km/h per second.
struct CarConfig {
    int ID = 0;
    int index = 0;  ///< Its place in the garage.
    int speed = 0;
    int score = 0;      ///< Points for an overtake; a hundredth of it is the seconds that one adds to a clock.
    int coinMoney = 0;  ///< The price. A car without one can only be test-driven.

    /// Where each of the three gears ends; the last is the car's top speed.
    int firDang = 0, secDang = 0, thdDang = 0;
    int firUpSpeed = 0, secUpSpeed = 0, thdUpSpeed = 0;

    int direct = 0;            ///< 1 or -1: which way the cockpit's steering wheel turns.
    int lvLock = 0;            ///< The player level needed to buy or test-drive it.
    int danqiSpeed = 0;        ///< Below this speed the nitro pushes hard.
    int speedAngle = 0;        ///< The speed, negated, that turns the speedometer needle by 180 degrees.
    int maxSpeedAngle = 0;     ///< That needle's end stop, in negative degrees.
    int upAngle = 0;           ///< Divides the angle of the cockpit's rev needle.
    int speedModeDefault = 0;  ///< The starting speed of a speed run.
    int speedModeUpSpeed = 0;  ///< What each overtake adds to it.
    int gear = 0;              ///< How many gears the display counts.
    int brake = 0;

    std::string name;
    std::string model;        ///< Names the exterior templates.
    std::string handle;       ///< Names the cockpit template.
    std::string engineSound;  ///< Names the folder of engine clips.
};

/// A lookup gives the first row that matches, or none. Rows last for the whole run.
struct CarsConfig {
    std::vector<CarConfig> cars;

    const CarConfig* GetIDCfg(int id) const;
    const CarConfig* GetIndexCfg(int index) const;
    const CarConfig* GetCfgName(const std::string& name) const;
    int GetCount() const { return static_cast<int>(cars.size()); }
};

}  // namespace game
