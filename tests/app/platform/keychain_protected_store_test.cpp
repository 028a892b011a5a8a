#include "platform/keychain_protected_store.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// A Secret Service of our own: a private D-Bus session with an unlocked gnome-keyring whose
// files live in a temporary folder, so no real keyring is touched.
class PrivateSecretService {
public:
    bool start()
    {
        const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (bus.isEmpty() || keyring.isEmpty() || !home_.isValid())
            return false;

        bus_.start(bus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!bus_.waitForReadyRead(10'000))
            return false;
        const QByteArray address = bus_.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
        QProcess unlock;
        unlock.setProcessEnvironment(environment);
        // Forks a daemon that ends with the bus; it answers once the keyring is unlocked.
        unlock.start(keyring, {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        unlock.write("test password");
        unlock.closeWriteChannel();
        return unlock.waitForFinished(20'000) && unlock.exitCode() == 0;
    }

    ~PrivateSecretService()
    {
        bus_.terminate();
        bus_.waitForFinished(5'000);
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    QTemporaryDir home_;
    QProcess bus_;
};

TEST(KeychainProtectedStoreTest, SecretsRoundTripThroughTheSecretService)
{
    PrivateSecretService service;
    if (!service.start())
        GTEST_SKIP() << "dbus-daemon or gnome-keyring-daemon is not available";

    KeychainProtectedStore store(QStringLiteral("TavrinexTest"));
    EXPECT_EQ(store.read(QStringLiteral("access_token")), std::nullopt);

    store.write(QStringLiteral("access_token"), QStringLiteral("token-1"));
    store.write(QStringLiteral("access_token"), QStringLiteral("token-2"));
    EXPECT_EQ(store.read(QStringLiteral("access_token")), QStringLiteral("token-2"));

    store.remove(QStringLiteral("access_token"));
    store.remove(QStringLiteral("access_token"));
    EXPECT_EQ(store.read(QStringLiteral("access_token")), std::nullopt);
}

TEST(KeychainProtectedStoreTest, NoSessionBusMeansUnavailable)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    KeychainProtectedStore store(QStringLiteral("TavrinexTest"));
    EXPECT_THROW(store.read(QStringLiteral("access_token")), ProtectedStoreUnavailable);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace tavrinex
