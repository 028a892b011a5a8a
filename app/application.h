#pragma once

#include <memory>

class QWidget;

namespace tavrinex {

struct PlatformServices;

// The application's entry point: the host creates one when its window exists and destroys it
// before the platform services and the Qt application object.
class Application {
public:
    Application(PlatformServices& services, QWidget& rootView);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    PlatformServices& services_;
    QWidget& rootView_;
};

}  // namespace tavrinex
