// A Secret Service that never answers, as a keyring waiting for a password prompt nobody sees:
// owns org.freedesktop.secrets on the session bus, takes every call and replies to none. Prints
// "ready" once it owns the name and "asked" at the first call.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVirtualObject>

#include <cstdio>

namespace {

void say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

class SilentObjects final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    // Handled, so the bus library sends no error either: the caller waits.
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override
    {
        if (!asked_)
            say("asked");
        asked_ = true;
        return true;
    }

private:
    bool asked_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    SilentObjects objects;
    if (!bus.registerVirtualObject(QStringLiteral("/"), &objects, QDBusConnection::SubPath)
        || !bus.registerService(QStringLiteral("org.freedesktop.secrets"))) {
        say("cannot own org.freedesktop.secrets on the session bus");
        return 1;
    }
    say("ready");
    return application.exec();
}
