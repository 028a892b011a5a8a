#include "qt_application_host.h"

#include "application.h"

namespace tavrinex::host {

QtApplicationHost::QtApplicationHost(QWidget& rootView) : rootView_(rootView)
{
    services_.scheduler = &scheduler_;
    services_.clock = &clock_;
    services_.keyboard = &keyboard_;
    services_.pushMessaging = &pushMessaging_;
}

QtApplicationHost::~QtApplicationHost() { application_.reset(); }

void QtApplicationHost::start()
{
    if (!application_)
        application_ = std::make_unique<Application>(services_, rootView_);
}

void QtApplicationHost::registerPlugin(std::string_view pluginName) { registeredPlugins_.emplace_back(pluginName); }

}  // namespace tavrinex::host
