/*
 * Holds the one application-wide Navigator pointer and the replaceable builder that makes the
 * login screen widget. The pointer is not owned and stays nullptr until setNavigator is called.
 * Until a builder is set, login pages show a StandInScreen named "LoginScreen". loginScreen copies
 * the builder current at the time of the call, so a builder set later affects only routes made
 * after it.
 */
#include "core/util/navigation_service.h"

#include "home/presentation/view/stand_in_screen.h"

namespace tavrinex {
namespace {

Navigator* applicationNavigator = nullptr;

std::unique_ptr<QWidget> standInLoginScreen(bool)
{
    return std::make_unique<StandInScreen>(QStringLiteral("LoginScreen"));
}

SessionScreens::LoginScreenBuilder& loginScreenBuilder()
{
    static SessionScreens::LoginScreenBuilder builder = standInLoginScreen;
    return builder;
}

}  // namespace

Navigator* NavigationService::navigator() { return applicationNavigator; }
void NavigationService::setNavigator(Navigator* navigator) { applicationNavigator = navigator; }

Route SessionScreens::loginScreen(bool flag)
{
    // The login screen goes on an unnamed route.
    return Route::page(QString(), [builder = loginScreenBuilder(), flag] { return builder(flag); });
}

void SessionScreens::setLoginScreenBuilder(LoginScreenBuilder builder)
{
    loginScreenBuilder() = builder ? std::move(builder) : LoginScreenBuilder(standInLoginScreen);
}

}  // namespace tavrinex
