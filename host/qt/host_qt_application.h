#pragma once

#include <QApplication>

#include <functional>

namespace tavrinex::host {

// The host's Qt application object. An exception thrown through Qt's event loop ends the
// process, so the one failure the host answers itself, data that cannot be stored, is caught
// where Qt hands an event to its receiver and reported to the storage failure listener (left
// to end the process as before when no listener is set or the event is another thread's).
// Qt's Gui, Widgets and Network libraries are built without exceptions and skip their own
// clean-up on the way, so this is a last resort before the program ends, not a way to go on.
class HostQtApplication final : public QApplication {
public:
    HostQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

    // The application host that shows the failure, told the folder that refused the data (empty
    // for the profile's); an empty listener when none is running.
    static void setStorageFailureListener(std::function<void(const QString& folder)> listener);
};

}  // namespace tavrinex::host
