// Throws UnwritableStorageError from a timer and from a queued call, the ways the application's
// start-up runs from the event loop, under the host's Qt application object; then prints how
// many failures reached the storage failure listener.
#include "platform/unwritable_storage_error.h"
#include "qt/host_qt_application.h"

#include <QTimer>

#include <cstdio>

using namespace tavrinex;

int main(int argc, char** argv)
{
    host::HostQtApplication application(argc, argv);
    int reports = 0;
    host::HostQtApplication::setStorageFailureListener([&reports](const QString&) {
        if (++reports == 2)
            QCoreApplication::quit();
    });

    QTimer::singleShot(0, [] { throw UnwritableStorageError(QStringLiteral("from a timer")); });
    QMetaObject::invokeMethod(
        &application, [] { throw UnwritableStorageError(QStringLiteral("from a queued call")); },
        Qt::QueuedConnection);

    const int status = QApplication::exec();
    host::HostQtApplication::setStorageFailureListener(nullptr);
    std::printf("reports %d\n", reports);
    return status;
}
