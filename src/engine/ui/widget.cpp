/*
 * Finds the widget's rectangle on first use, adding one if needed, and keeps the handle.
 */
#include "engine/ui/widget.h"

namespace engine {

UiRect& Widget::rect() const {
    if (!rect_) rect_ = UiRect::Of(object());
    return *rect_;
}

}  // namespace engine
