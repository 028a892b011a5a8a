#pragma once

#include "home/presentation/logic/splash_screen_controller.h"

#include <QWidget>

namespace tavrinex {

// The first screen: the product's logo and name above the partners' logos while the start
// tune plays. It ignores the pointer and announces the product's name. Its controller starts
// after the first frame.
class SplashScreen final : public QWidget {
public:
    SplashScreen(SplashScreenController::Services services, StartScreenRoutes routes, bool darkTheme);
    ~SplashScreen() override;

private:
    SplashScreenController controller_;
    TimerHandle start_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
