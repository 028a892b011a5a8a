#include "host_qt_application.h"

#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

#include <QThread>

namespace tavrinex::host {
namespace {

// Set, read and called on the UI thread only.
std::function<void(const QString&)>& storageFailureListener()
{
    static std::function<void(const QString&)> listener;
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
        listener(error.folder());
        return true;
    }
}

void HostQtApplication::setStorageFailureListener(std::function<void(const QString& folder)> listener)
{
    storageFailureListener() = std::move(listener);
}

}  // namespace tavrinex::host
