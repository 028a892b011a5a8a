#include "qt_desktop_engine.h"

#include "qt/qt_application_host.h"

#include <QWidget>

#include <shellscalingapi.h>

namespace tavrinex::host::win32 {
namespace {

// The application's root widget as a native child window that the host window adopts. The
// application starts on the first redraw, once the host has registered the plugins.
class QtViewController final : public ViewController, public Engine, public EngineView {
public:
    QtViewController(int width, int height)
    {
        root_.setWindowFlag(Qt::FramelessWindowHint);
        root_.setAttribute(Qt::WA_NativeWindow);
        root_.resize(width, height);
        // The host window holding the view closes as its close button would close it.
        host_ = std::make_unique<QtApplicationHost>(
            root_, [this] { PostMessageW(GetAncestor(nativeWindow(), GA_ROOT), WM_CLOSE, 0, 0); });
    }
    ~QtViewController() override { host_.reset(); }

    Engine* engine() override { return this; }
    bool storageFailed() const override { return host_->storageFailed(); }
    EngineView* view() override { return this; }
    HWND nativeWindow() const override { return reinterpret_cast<HWND>(root_.winId()); }

    void forceRedraw() override
    {
        host_->start();
        root_.show();
        root_.update();
    }
    std::optional<LRESULT> handleTopLevelWindowMessage(HWND, UINT, WPARAM, LPARAM) override { return std::nullopt; }

    void registerPlugin(std::string_view pluginName) override { host_->registerPlugin(pluginName); }
    void setNextFrameCallback(std::function<void()> callback) override
    {
        host_->scheduler().runAfterNextFrame(std::move(callback));
    }
    void reloadSystemFonts() override {}

private:
    QWidget root_;
    std::unique_ptr<QtApplicationHost> host_;
};

}  // namespace

unsigned QtDesktopEngine::monitorDpi(HMONITOR monitor)
{
    UINT dpiX = 96;
    UINT dpiY = 96;
    if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK)
        return 96;
    return dpiX;
}

std::unique_ptr<ViewController> QtDesktopEngine::createViewController(int width, int height, const EngineProject&)
{
    return std::make_unique<QtViewController>(width, height);
}

}  // namespace tavrinex::host::win32
