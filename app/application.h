#pragma once

#include "app_lifecycle_observer.h"
#include "application_sources.h"
#include "core/util/routing/route_generator.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/stack_navigator.h"

#include <QMetaObject>

#include <memory>

class QWidget;

namespace tavrinex {

struct PlatformServices;

// The application's entry point: the host creates one when its window exists and destroys it
// before the platform services and the Qt application object. It keeps the screen awake, sets
// up the shared HTTP client, keeps the window from shrinking below its first size, applies the
// display theme, shows the splash screen and checks for a forced update on every return to
// the foreground.
class Application {
public:
    Application(PlatformServices& services, QWidget& rootView);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Navigator& navigator() { return navigator_; }
    FontColorThemeController& theme() { return theme_; }
    AppLifecycleObserver& lifecycle() { return lifecycle_; }
    const RouteGenerator& routes() const { return routes_; }

private:
    void fixMinimumWindowSize();
    void showSplashScreen();

    PlatformServices& services_;
    QWidget& rootView_;
    FontColorThemeController theme_;
    StackNavigator navigator_;
    ScreenContext context_;
    // Home's screens behind core's builders, for as long as the context lives.
    Subscription homeScreens_;
    RouteGenerator routes_;
    ApplicationSources sources_;
    AppLifecycleObserver lifecycle_;
    Subscription themeChanges_;
    QMetaObject::Connection lifecycleChanges_;
};

}  // namespace tavrinex
