#pragma once

namespace game {

struct RaceHud;

/// Overtakes in quick succession multiply the points. Keeps that count, and shows it and each overtake on the HUD.
class Combo {
public:
    explicit Combo(RaceHud& hud) : hud_(hud) {}

    /// Gives the popups their first texts.
    void Start();
    void Decay();

    /// What is left of the combo's life, from 1 to 0.
    float comboTime() const { return _mEnerge; }
    void setComboTime(float life);
    /// The multiplier of the last overtake; 0 once the combo has run out.
    int comboCount() const { return _mComboCount; }
    void setComboCount(int count);

    /// Shows what the last overtake earned on that side, unless all of its popups are busy.
    void SetScoreTip(bool isRight);

private:
    RaceHud& hud_;
    float _mEnerge = 0;
    int _mComboCount = 0;
};

}  // namespace game
