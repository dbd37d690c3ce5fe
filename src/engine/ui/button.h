#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

class Button : public PointerHandler {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    bool interactable() const;
    void setInteractable(bool interactable);

    /// The image on the button's own object.
    Handle<Image> image() const;
};

}  // namespace engine
