#include "host_qt_application.h"

#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

#include <QThread>

namespace tavrinex::host {
namespace {

// Set, read and called on the UI thread only.
std::function<void()>& storageFailureListener()
{
    static std::function<void()> listener;
    return listener;
}

}  // namespace

bool HostQtApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const UnwritableStorageError& error) {
        if (QThread::currentThread() != thread() || !storageFailureListener())
            throw;
        logDeveloper(error.message());
        const auto listener = storageFailureListener();  // a copy: the listener may replace itself
        listener();
        return true;
    }
}

void HostQtApplication::setStorageFailureListener(std::function<void()> listener)
{
    storageFailureListener() = std::move(listener);
}

}  // namespace tavrinex::host
