#pragma once

#include "platform/navigator.h"
#include "platform/platform_services.h"

namespace tavrinex {

class FontColorThemeController;

// What a screen is built with: the platform services, the application's navigator and the
// display theme. Lives as long as the application.
struct ScreenContext {
    PlatformServices& services;
    Navigator& navigator;
    FontColorThemeController& theme;
};

}  // namespace tavrinex
