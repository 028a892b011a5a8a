#pragma once

#include "platform/navigator.h"
#include "platform/platform_services.h"
#include "platform/program_end.h"

namespace tavrinex {

class FontColorThemeController;

// What a screen is built with: the platform services, the application's navigator, the
// display theme and what the application does at its end (none where no application runs).
// Lives as long as the application.
struct ScreenContext {
    PlatformServices& services;
    Navigator& navigator;
    FontColorThemeController& theme;
    ProgramEnd* programEnd = nullptr;
};

}  // namespace tavrinex
