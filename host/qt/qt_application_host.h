#pragma once

#include "../common/platform_plugins.h"

#include "platform/clock.h"
#include "platform/platform_services.h"
#include "platform/qt_keyboard.h"
#include "platform/qt_scheduler.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace tavrinex {
class Application;
}

namespace tavrinex::host {

// Stands where the engine stands: creates the platform services in the plugin registration
// order and runs the application on a root widget. Releases the application before the
// services it used.
class QtApplicationHost final : private PluginRegistrar {
public:
    explicit QtApplicationHost(QWidget& rootView);
    ~QtApplicationHost() override;

    void start();
    Scheduler& scheduler() { return scheduler_; }
    const std::vector<std::string>& registeredPlugins() const { return registeredPlugins_; }

private:
    void registerPlugin(std::string_view pluginName) override;

    QWidget& rootView_;
    QtScheduler scheduler_;
    SystemClock clock_;
    QtKeyboard keyboard_;
    PlatformServices services_;
    std::vector<std::string> registeredPlugins_;
    std::unique_ptr<Application> application_;
};

}  // namespace tavrinex::host
