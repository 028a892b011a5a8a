#pragma once

#include "platform/navigator.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace tavrinex {

// The application's navigator, for code that has no screen of its own (the forced logout). The
// application root sets it once its navigator exists; until then there is none.
class NavigationService {
public:
    static Navigator* navigator();
    static void setNavigator(Navigator* navigator);
};

// Builds the screens that code without a screen of its own opens. While an application runs,
// home's login screen is behind the builder; elsewhere it is a plain stand-in page.
class SessionScreens {
public:
    // fromSplash: the splash screen opens it; every other caller passes false.
    using LoginScreenBuilder = std::function<std::unique_ptr<QWidget>(bool fromSplash)>;

    static Route loginScreen(bool fromSplash);
    // An empty builder restores the stand-in.
    static void setLoginScreenBuilder(LoginScreenBuilder builder);
    static bool loginScreenIsStandIn();
};

}  // namespace tavrinex
