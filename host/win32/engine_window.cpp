/*
 * Hosts the engine's view inside the Win32 window: once the window exists it asks the engine for a
 * view controller, registers the plugins, adopts the view and waits for the first frame before
 * showing itself.
 */
#include "engine_window.h"

namespace tavrinex::host::win32 {

EngineWindow::EngineWindow(DesktopEngine& engine, EngineProject project)
    : Win32Window(engine), project_(std::move(project))
{
}

EngineWindow::~EngineWindow()
{
    viewController_.reset();
    project_ = {};
}

bool EngineWindow::windowCreated()
{
    if (!Win32Window::windowCreated())
        return false;

    const RECT frame = clientRect();
    viewController_ = desktopEngine().createViewController(frame.right - frame.left, frame.bottom - frame.top, project_);
    // An engine that cannot start makes window creation fail.
    if (!viewController_ || !viewController_->engine() || !viewController_->view())
        return false;

    registerPlatformPlugins(*viewController_->engine());
    attachContentWindow(viewController_->view()->nativeWindow());
    // Shown only after the first frame, so the window never appears empty; forceRedraw then asks
    // for that frame.
    viewController_->engine()->setNextFrameCallback([this] { showWindow(); });
    viewController_->forceRedraw();
    return true;
}

LRESULT EngineWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (viewController_) {
        if (auto result = viewController_->handleTopLevelWindowMessage(window, message, wParam, lParam))
            return *result;
        if (message == WM_FONTCHANGE)
            viewController_->engine()->reloadSystemFonts();
    }
    return Win32Window::handleMessage(window, message, wParam, lParam);
}

void EngineWindow::windowDestroying()
{
    // Copied before the controller goes, since storageFailed() asks the controller while one
    // exists.
    storageFailed_ = storageFailed();
    viewController_.reset();
}

}  // namespace tavrinex::host::win32
