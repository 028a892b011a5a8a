#include "application.h"

#include "core/util/common_function_util.h"
#include "core/util/dio_handler.h"
#include "platform/platform_services.h"

#include <QWidget>

namespace tavrinex {

Application::Application(PlatformServices& services, QWidget& rootView)
    : services_(services), rootView_(rootView)
{
    rootView_.setAccessibleName(QStringLiteral("Tavrinex"));
    DioHandler::shared().setPlatform(services_.scheduler, services_.pushMessaging);
    CommonFunctionUtil::shared().setKeyboard(services_.keyboard);
}

// The services go before the process-wide HTTP client does.
Application::~Application()
{
    CommonFunctionUtil::shared().setKeyboard(nullptr);
    DioHandler::shared().setPlatform(nullptr, nullptr);
}

}  // namespace tavrinex
