/*
 * Scales the window rectangle from 96-DPI units to the display's DPI.
 */
#include "window_placement.h"

namespace tavrinex::host {

WindowRect scaleForDpi(const WindowRect& unscaled, unsigned dpi)
{
    const double factor = dpi / 96.0;
    // E.g. at 120 DPI, width 1280 gives 1600; at 144 DPI, x 10 gives 15.
    const auto scale = [factor](int value) { return static_cast<int>(value * factor); };
    return {scale(unscaled.x), scale(unscaled.y), scale(unscaled.width), scale(unscaled.height)};
}

}  // namespace tavrinex::host
