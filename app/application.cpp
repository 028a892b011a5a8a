/*
 * Builds the running application over the host's platform services and root widget, and on
 * destruction undoes what it registered process-wide. The constructor installs the accessibility
 * and keyboard helpers, hands the platform objects to the shared HTTP client, the common utilities
 * and the navigation service, and installs a force-update check. It then applies the theme,
 * follows later theme changes, pushes the splash screen and forwards Qt application-state changes
 * to the lifecycle observer. The destructor clears each pointer the constructor gave the shared
 * singletons, so none of them outlives the objects it refers to.
 */
#include "application.h"

#include "core/util/dialogs/apply_theme.h"
#include "core/util/dialogs/enter_presses_buttons.h"
#include "core/util/common_functions/common_function_util.h"
#include "core/util/http/dio_handler.h"
#include "core/util/routing/navigation_service.h"
#include "home/home_services.h"
#include "home/presentation/view/base_screens/splash_screen.h"
#include "home/presentation/view/start_screens.h"
#include "platform/accessibility_event_correction.h"
#include "platform/app_error.h"
#include "platform/drop_down_accessibility.h"
#include "platform/line_edit_accessibility.h"
#include "platform/diagnostic_log.h"
#include "platform/platform_services.h"
#include "platform/screen_wake_lock.h"
#include "platform/window_manager.h"

#include <QGuiApplication>
#include <QWidget>

namespace tavrinex {
namespace {

// Only ApplicationActive maps to resumed, so the force-update callback runs only when the app
// becomes active after some other state.
AppLifecycleState lifecycleStateOf(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycleState::resumed;
    case Qt::ApplicationInactive:
        return AppLifecycleState::inactive;
    case Qt::ApplicationHidden:
        return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended:
        return AppLifecycleState::paused;
    }
    // A value outside the four handled states maps to inactive rather than resumed, so it can
    // never trigger the foreground callback.
    return AppLifecycleState::inactive;
}

// The shared client lives for the process; a second application in one process (tests) reuses it.
void initializeHttpClientOnce()
{
    // A function-local static is initialized once per process, and thread-safely, however many
    // applications are constructed.
    static const bool initialized = [] {
        DioHandler::shared().initialize();
        return true;
    }();
    (void)initialized;
}

}  // namespace

// Members are built in declaration order, so theme_ exists before context_ refers to it, and
// context_ exists before routes_ is built. The lifecycle callback calls the shared utility's
// isForceUpdateNeeded.
Application::Application(PlatformServices& services, QWidget& rootView)
    : services_(services),
      rootView_(rootView),
      navigator_(rootView, services.keyboard),
      context_{services, navigator_, theme_},
      routes_(context_),
      sources_(*services.scheduler),
      lifecycle_([] { CommonFunctionUtil::shared().isForceUpdateNeeded(); })
{
    correctAccessibilityEvents();
    nameDropDownsByLabel();
    readLineEditsWhole();
    letEnterPressButtons();
    rootView_.setAccessibleName(QStringLiteral("Tavrinex"));
    if (services_.screenWakeLock)
        services_.screenWakeLock->keepScreenOn();
    registerHomeServices();
    homeScreens_ = registerHomeScreens(context_);
    initializeHttpClientOnce();
    // This runs after the one-time client setup; the destructor sets both platform pointers back
    // to null.
    DioHandler::shared().setPlatform(services_.scheduler, services_.pushMessaging);
    CommonFunctionUtil::shared().setKeyboard(services_.keyboard);
    CommonFunctionUtil::shared().setClock(services_.clock);
    fixMinimumWindowSize();
    NavigationService::setNavigator(&navigator_);

    // The shared utility owns this check, which holds the navigator and sources_; the destructor
    // drops it before those members are destroyed.
    CommonFunctionUtil::shared().setForceUpdateCheck(std::make_unique<ForceUpdateCheck>(ForceUpdateCheck::Services{
        *services_.scheduler, navigator_, sources_, *services_.packageInfo, *services_.urlOpener}));

    applyTheme(rootView_, theme_.activeTheme());
    // The call above styles the theme that is active at start; this subscription restyles the root
    // view on each later theme change.
    themeChanges_ = theme_.addListener([this] { applyTheme(rootView_, theme_.activeTheme()); });

    showSplashScreen();
    // rootView_ is the context object, so Qt drops the connection if the view goes first. The
    // handle is kept so the destructor can disconnect before lifecycle_ is destroyed.
    lifecycleChanges_ = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &rootView_,
                                         [this](Qt::ApplicationState state) {
                                             lifecycle_.didChangeAppLifecycleState(lifecycleStateOf(state));
                                         });
}

// The services and the navigator go before the process-wide HTTP client does.
Application::~Application()
{
    // Disconnecting first means no state change reaches lifecycle_ during teardown.
    QObject::disconnect(lifecycleChanges_);
    // The navigation service is cleared only if it still points at this navigator, so another
    // application's registration stays in place.
    if (NavigationService::navigator() == &navigator_)
        NavigationService::setNavigator(nullptr);
    CommonFunctionUtil::shared().setKeyboard(nullptr);
    CommonFunctionUtil::shared().setClock(nullptr);
    CommonFunctionUtil::shared().setForceUpdateCheck(nullptr);
    DioHandler::shared().setPlatform(nullptr, nullptr);
}

// The window's current bounds become both its minimum and its size, so the window cannot shrink
// below its first size. Without a window manager nothing changes.
void Application::fixMinimumWindowSize()
{
    WindowManager* window = services_.windowManager;
    if (!window)
        return;
    const WindowBounds bounds = window->bounds();
    window->setMinimumSize(bounds.width, bounds.height);
    window->setSize(bounds.width, bounds.height);
}

void Application::showSplashScreen()
{
    // sources_ fills three of the source slots, because it implements several of the source
    // interfaces.
    SplashScreenController::Services splash{*services_.scheduler, *services_.audioPlayers, navigator_,
                                            sources_,            sources_,                 sources_};
    // The brightness is read once, here; later theme changes do not alter the flag the splash
    // screen receives.
    const bool darkTheme = theme_.activeTheme().brightness == Brightness::dark;
    // The start-screen routes are computed now, at push time, and the splash screen itself is
    // built later from copies captured by value.
    navigator_.push(Route::page(QString(), [splash, routes = startScreenRoutes(context_), darkTheme] {
        return std::make_unique<SplashScreen>(splash, routes, darkTheme);
    }));
}

}  // namespace tavrinex
