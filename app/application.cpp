#include "application.h"

#include "platform/platform_services.h"

#include <QWidget>

namespace tavrinex {

Application::Application(PlatformServices& services, QWidget& rootView)
    : services_(services), rootView_(rootView)
{
    rootView_.setAccessibleName(QStringLiteral("Tavrinex"));
}

Application::~Application() = default;

}  // namespace tavrinex
