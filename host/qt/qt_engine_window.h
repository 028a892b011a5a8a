#pragma once

#include "../common/host_startup.h"
#include "qt_application_host.h"

#include <QWidget>

#include <memory>

namespace tavrinex::host {

// The host window on Linux: a top-level widget, placed as on Windows, holding the application.
class QtEngineWindow final : public HostWindow {
public:
    explicit QtEngineWindow(EngineProject project);
    ~QtEngineWindow() override;

    bool createWindow(const std::string& title, const WindowRect& unscaledRect) override;
    void setQuitWhenClosed(bool quit) override;
    bool storageFailed() const override { return applicationHost_ && applicationHost_->storageFailed(); }

    QWidget* rootView() const { return root_.get(); }
    const QtApplicationHost* applicationHost() const { return applicationHost_.get(); }

private:
    EngineProject project_;
    std::unique_ptr<QWidget> root_;
    std::unique_ptr<QtApplicationHost> applicationHost_;
};

}  // namespace tavrinex::host
