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

// Builds the screens that code without a screen of its own opens. Until the account screens
// exist the login screen is a plain stand-in page; they replace the builder when they come.
class SessionScreens {
public:
    // The login screen's one constructor argument.
    using LoginScreenBuilder = std::function<std::unique_ptr<QWidget>(bool flag)>;

    static Route loginScreen(bool flag);
    // An empty builder restores the stand-in.
    static void setLoginScreenBuilder(LoginScreenBuilder builder);
};

}  // namespace tavrinex
