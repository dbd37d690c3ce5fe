#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

class Button : public Control {
public:
    Event<> onClick;
    /// When the first finger or key takes hold of it, and when the last lets go or it is hidden.
    Event<> onPress;
    Event<> onRelease;

    /// How it looks, with everything below it, while held. 1 and white leave it as it is.
    float pressedScale = 0.94f;
    Color pressedTint{0.85f, 0.85f, 0.85f};

    bool held() const { return !holders_.empty(); }

    /// The image on the button's own object.
    Handle<Image> image() const { return object().Get<Image>(); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void Adjust(Look& look) const override;

protected:
    virtual void Click() { onClick.Fire(); }
    void OnDisable() override;

private:
    friend class ButtonKey;

    void setHeldBy(int pointer, bool holds);
    float pressDepth() const;

    std::vector<int> holders_;
    double releaseTime_ = -1;
};

}  // namespace engine
