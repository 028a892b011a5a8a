/*
 * Linux host platform: hands Qt's command line on as UTF-8 arguments, makes QtEngineWindow windows
 * and runs Qt's loop, while a termination signal calls QApplication::quit.
 */
#include "qt_host_platform.h"

#include "../common/utf8_text.h"
#include "qt_engine_window.h"

#include <QApplication>

namespace tavrinex::host {

QtHostPlatform::QtHostPlatform(QStringList commandLine)
    : commandLine_(std::move(commandLine)), quitOnSignal_([] { QApplication::quit(); })
{
}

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

void QtHostPlatform::runMessageLoop() { QApplication::exec(); }

}  // namespace tavrinex::host
