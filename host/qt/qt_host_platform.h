#pragma once

#include "../common/host_startup.h"

#include <QStringList>

namespace tavrinex::host {

// The host's operating-system side on Linux: the process already has its parent's streams and
// there is no COM; the loop is Qt's.
class QtHostPlatform final : public HostPlatform {
public:
    explicit QtHostPlatform(QStringList commandLine) : commandLine_(std::move(commandLine)) {}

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
};

}  // namespace tavrinex::host
