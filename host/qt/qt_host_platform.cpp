#include "qt_host_platform.h"

#include "../common/utf8_text.h"
#include "qt_engine_window.h"
#include "termination_signals.h"

#include <QApplication>

namespace tavrinex::host {

std::vector<std::string> QtHostPlatform::readCommandLineArguments()
{
    std::vector<std::u16string> commandLine;
    for (const QString& argument : commandLine_)
        commandLine.emplace_back(reinterpret_cast<const char16_t*>(argument.utf16()), argument.size());
    return argumentsAfterProgramName(commandLine);
}

std::unique_ptr<HostWindow> QtHostPlatform::makeEngineWindow(const EngineProject& project)
{
    return std::make_unique<QtEngineWindow>(project);
}

void QtHostPlatform::runMessageLoop()
{
    // Asked to end, the program shuts down as when its window is closed: Qt's quit closes the
    // windows and leaves the loop.
    const TerminationSignals quitOnSignal([] { QApplication::quit(); });
    QApplication::exec();
}

}  // namespace tavrinex::host
