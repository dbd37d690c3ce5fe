/*
 * Builds the loading window on a given canvas, with the sunset drive added first so that the logo
 * and spinner lie over it.
 */
#include "content/ui/menu/loading_window.h"

#include "content/ui/first_start/sunset_drive.h"

namespace content {

engine::Object& AddLoadingWindow(engine::Object& canvas) {
    engine::Object& window = AddBox(canvas, "loadingWindow");
    AddSunsetDrive(window);
    AddPicture(window, "Logo", at::Top({880, 200}, {0, 110}), "pictures/logo");
    AddSpinner(window, "Spinner", at::BottomRight({120, 120}, {80, 70})).setColor(engine::kWhite);
    return window;
}

}  // namespace content
