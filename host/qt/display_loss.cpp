#include "display_loss.h"

#include "platform/diagnostic_log.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <utility>

namespace tavrinex::host {
namespace {

// Set and read on the UI thread; the handler runs on any thread.
QtMessageHandler previousHandler = nullptr;
std::function<void()>* lostHandler = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    // Qt's reading thread warns first; the UI thread's warning comes right before the exit.
    const QCoreApplication* application = QCoreApplication::instance();
    if (type != QtWarningMsg || !lostHandler || !application || QThread::currentThread() != application->thread() ||
        !DisplayLoss::saysConnectionBroke(message))
        return;
    std::function<void()> lost = std::exchange(*lostHandler, {});
    if (!lost)
        return;
    logDeveloper(QStringLiteral("The display went away; the due work is done before the program ends"));
    lost();
}

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> lost) : lost_(std::move(lost))
{
    lostHandler = &lost_;
    previousHandler = qInstallMessageHandler(onMessage);
}

DisplayLoss::~DisplayLoss()
{
    qInstallMessageHandler(previousHandler);
    lostHandler = nullptr;
}

bool DisplayLoss::saysConnectionBroke(const QString& message)
{
    return message.startsWith(QLatin1String("The X11 connection broke"));
}

}  // namespace tavrinex::host
