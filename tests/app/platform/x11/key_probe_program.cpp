// Opens a window and writes every key event it receives to standard output, one line each:
//   ready
//   key <down|up|repeat> <logical key> <HID usage> <shift 0|1> <control 0|1>
//   typed <text in hex UTF-8>   (what the active layout types, as Qt reports it)
#include "platform/qt_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

class ProbeWindow final : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        std::printf("typed %s\n", event->text().toUtf8().toHex().constData());
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tavrinex::QtKeyboard keyboard;
    const tavrinex::Subscription subscription = keyboard.addHandler([&keyboard](const tavrinex::KeyEvent& event) {
        const char* kind = event.type == tavrinex::KeyEvent::Type::Up ? "up" : event.repeat ? "repeat" : "down";
        const tavrinex::HeldModifiers held = keyboard.heldModifiers();
        std::printf("key %s %llu %u %d %d\n", kind, static_cast<unsigned long long>(event.logicalKey),
                    static_cast<unsigned>(event.physicalKey), held.shift, held.control);
        std::fflush(stdout);
    });

    ProbeWindow window;
    window.setWindowTitle(QStringLiteral("Tavrinex key probe"));
    window.resize(200, 100);
    window.setFocusPolicy(Qt::StrongFocus);
    window.show();
    // Without a window manager the window must take the keyboard focus itself.
    window.activateWindow();
    bool announced = false;
    const auto announceWhenFocused = [&] {
        if (!announced && QGuiApplication::focusWindow() == window.windowHandle()) {
            announced = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
    };
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, &window, announceWhenFocused);
    announceWhenFocused();
    return application.exec();
}
