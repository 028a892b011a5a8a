#pragma once

// The benchmark process's Qt application, made on first use: Qt's offscreen platform and SDL's
// silent driver unless the environment names others. Kept to the process's end: destroyed among
// the other statics at exit, it took Qt's input devices down after their owner.
#include <QApplication>
#include <QInputDevice>

#include <string>

namespace tavrinex::bench {

inline void chooseHeadlessDevices()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
}

// `programName` counts on the first call only.
inline QApplication& benchApplication(const char* programName)
{
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    chooseHeadlessDevices();
    static auto* application = new QApplication(argc, argv);
    // A key event made first on another thread would make the keyboard device, a QObject, there.
    static const QInputDevice* keyboard = QInputDevice::primaryKeyboard();
    (void)keyboard;
    return *application;
}

}  // namespace tavrinex::bench
