#pragma once

#include "../common/host_startup.h"
#include "termination_signals.h"

#include <QStringList>

namespace tavrinex::host {

// The host's operating-system side on Linux: the process already has its parent's streams and
// there is no COM; the loop is Qt's. Made after the QApplication.
class QtHostPlatform final : public HostPlatform {
public:
    explicit QtHostPlatform(QStringList commandLine);

    bool attachParentConsole() override { return true; }
    bool debuggerPresent() override { return false; }
    void openDebugConsole() override {}
    void initializeCom() override {}
    void uninitializeCom() override {}
    std::vector<std::string> readCommandLineArguments() override;
    std::unique_ptr<HostWindow> makeEngineWindow(const EngineProject& project) override;
    void runMessageLoop() override;

private:
    QStringList commandLine_;
    // From before the window appears: asked to end, the program shuts down as when its window is
    // closed (Qt's quit, once the loop runs, closes the windows and leaves it).
    TerminationSignals quitOnSignal_;
};

}  // namespace tavrinex::host
