/*
 * Flips a stored state at each click and, only on a real change, shows the matching object before
 * telling listeners.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::setIsOn(bool isOn) {
    if (std::exchange(isOn_, isOn) == isOn) return;
    ShowState();
    onChanged.Fire(isOn);
}

void Toggle::Click() {
    setIsOn(!isOn_);
    Button::Click();
}

void Toggle::ShowState() {
    if (whenOn) whenOn->setShown(isOn_);
    if (whenOff) whenOff->setShown(!isOn_);
}

}  // namespace engine
