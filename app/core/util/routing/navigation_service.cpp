/*
 * Holds the application's navigator as a plain pointer, which is null until setNavigator runs and
 * is not owned here. It also keeps the login screen's builder slot, first filled with a
 * StandInScreen named LoginScreen that ignores fromSplash.
 */
#include "core/util/routing/navigation_service.h"

#include "core/util/routing/screen_builder_slot.h"
#include "core/util/routing/stand_in_screen.h"

namespace tavrinex {
namespace {

Navigator* applicationNavigator = nullptr;

std::unique_ptr<QWidget> standInLoginScreen(bool)
{
    return std::make_unique<StandInScreen>(QStringLiteral("LoginScreen"));
}

ScreenBuilderSlot<bool>& loginScreenSlot()
{
    static ScreenBuilderSlot<bool> slot(standInLoginScreen);
    return slot;
}

}  // namespace

Navigator* NavigationService::navigator() { return applicationNavigator; }
void NavigationService::setNavigator(Navigator* navigator) { applicationNavigator = navigator; }

// The builder is copied into the route when the route is made, so a later setLoginScreenBuilder
// reaches only routes made after it.
Route SessionScreens::loginScreen(bool fromSplash)
{
    // The login screen goes on an unnamed route.
    return Route::page(QString(), [builder = loginScreenSlot().builder(), fromSplash] { return builder(fromSplash); });
}

void SessionScreens::setLoginScreenBuilder(LoginScreenBuilder builder)
{
    loginScreenSlot().set(std::move(builder));
}

bool SessionScreens::loginScreenIsStandIn() { return loginScreenSlot().isStandIn(); }

}  // namespace tavrinex
