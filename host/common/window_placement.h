#pragma once

namespace tavrinex::host {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// The window's place and size in 96-DPI units before scaling.
inline constexpr WindowRect kInitialWindowRect{10, 10, 1280, 720};
inline constexpr const char* kWindowTitle = "Tavrinex";

// Scales each value by dpi / 96, truncated toward zero.
WindowRect scaleForDpi(const WindowRect& unscaled, unsigned dpi);

}  // namespace tavrinex::host
