#pragma once

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace engine {

/// Lets a key work the Button on its object whenever a finger could: while it is visible, interactable and not
/// covered. The key clicks as it goes down, and holds the button for as long as it stays down.
class ButtonKey : public Component {
public:
    explicit ButtonKey(Key key) : key_(key) {}

    /// Works every button whose key is down. What one of them uncovers is not clicked by the same stroke.
    static void DispatchAll();

protected:
    void OnCreate() override;

private:
    bool Works() const;
    void setHolding(bool holding);

    Key key_;
    Handle<Button> button_;
};

}  // namespace engine
