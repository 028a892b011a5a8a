#include "qt_engine_window.h"

#include <QGuiApplication>
#include <QScreen>

#ifndef _WIN32
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#endif

namespace tavrinex::host {
namespace {

QScreen* screenNearest(const QPoint& point)
{
    if (QScreen* screen = QGuiApplication::screenAt(point))
        return screen;
    return QGuiApplication::primaryScreen();
}

// Hands the requests made so far (the window's mapping) to the X server now; Qt would send them
// only when its event loop next waits.
void sendPendingWindowRequests()
{
#ifndef _WIN32
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Other platforms (offscreen) may answer without a connection.
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        xcb_flush(connection);
#endif
}

}  // namespace

QtEngineWindow::QtEngineWindow(EngineProject project) : project_(std::move(project)) {}

QtEngineWindow::~QtEngineWindow()
{
    // Screens and controllers go before the window that holds them.
    applicationHost_.reset();
    root_.reset();
}

bool QtEngineWindow::createWindow(const std::string& title, const WindowRect& unscaledRect)
{
    QScreen* screen = screenNearest(QPoint(unscaledRect.x, unscaledRect.y));
    if (!screen)
        return false;

    // Worked out in device pixels as on Windows, then handed to Qt, which counts
    // device-independent pixels.
    const double pixelRatio = screen->devicePixelRatio();
    const auto dpi = static_cast<unsigned>(qRound(screen->logicalDotsPerInch() * pixelRatio));
    const WindowRect scaled = scaleForDpi(unscaledRect, dpi);

    root_ = std::make_unique<QWidget>();
    root_->setWindowTitle(QString::fromStdString(title));
    root_->move(qRound(scaled.x / pixelRatio), qRound(scaled.y / pixelRatio));
    root_->resize(qRound(scaled.width / pixelRatio), qRound(scaled.height / pixelRatio));

    QWidget* root = root_.get();
    applicationHost_ = std::make_unique<QtApplicationHost>(*root, [root] { root->close(); });
    registerPlatformPlugins(*applicationHost_);
    // The window appears while the application builds its first screen, which is in place before
    // the first paint: Qt paints on the window system's expose, which waits for the event loop.
    root_->show();
    sendPendingWindowRequests();
    applicationHost_->start();
    return true;
}

void QtEngineWindow::setQuitWhenClosed(bool quit) { QGuiApplication::setQuitOnLastWindowClosed(quit); }

}  // namespace tavrinex::host
