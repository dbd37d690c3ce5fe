#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A button that is on or off, and changes over at each click.
class Toggle : public Button {
public:
    /// Fires on every change, also one made from code.
    Event<bool> onChanged;

    /// Shown only in that state. Both are optional.
    Handle<Object> whenOn;
    Handle<Object> whenOff;

    bool isOn() const { return isOn_; }
    void setIsOn(bool isOn);

protected:
    void OnCreate() override { ShowState(); }
    void Click() override;

private:
    void ShowState();

    bool isOn_ = false;
};

}  // namespace engine
