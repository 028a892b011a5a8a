#include "platform/keychain_protected_store.h"

#include "platform/fallback_protected_store.h"
#include "support/log_capture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// A D-Bus session bus of our own, the process's session bus for as long as it runs. What it
// starts on demand (the desktop's own keyring, once no other Secret Service is on the bus) gets a
// temporary home, so the user's keyrings, unlocked ones included, never answer a test.
class PrivateSessionBus {
public:
    bool start()
    {
        const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (bus.isEmpty() || !home_.isValid())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            environment.insert(QString::fromLatin1(name), home_.path());
        bus_.setProcessEnvironment(environment);
        bus_.start(bus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!bus_.waitForReadyRead(10'000))
            return false;
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());
        return true;
    }

    ~PrivateSessionBus()
    {
        bus_.terminate();
        bus_.waitForFinished(5'000);
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    QTemporaryDir home_;
    QProcess bus_;
};

// A Secret Service on the session bus: an unlocked gnome-keyring whose files live in a
// temporary folder, so no real keyring is touched.
class UnlockedKeyring {
public:
    bool start()
    {
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (keyring.isEmpty() || !home_.isValid())
            return false;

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

private:
    QTemporaryDir home_;
};

// A Secret Service on the session bus that takes every call and answers none
// (silent_secret_service_program), as a keyring waiting for a password prompt nobody sees.
class SilentSecretService {
public:
    bool start()
    {
        service_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/silent_secret_service_program"), {});
        return service_.waitForReadyRead(10'000) && service_.readLine().trimmed() == "ready";
    }

    // The calls it left unanswered get their answer now: an error, as it left the bus.
    void stop()
    {
        service_.kill();
        service_.waitForFinished(5'000);
    }

    ~SilentSecretService() { stop(); }

private:
    QProcess service_;
};

TEST(KeychainProtectedStoreTest, SecretsRoundTripThroughTheSecretService)
{
    PrivateSessionBus bus;
    UnlockedKeyring keyring;
    if (!bus.start() || !keyring.start())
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

// A private session bus whose Secret Service never answers.
class SilentKeyringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.start())
            GTEST_SKIP() << "dbus-daemon is not available";
        ASSERT_TRUE(service.start());
    }

    PrivateSessionBus bus;
    SilentSecretService service;
};

TEST_F(SilentKeyringTest, TheStoreGivesWayToSecretsInMemoryWithinTheLimit)
{
    testing::LogCapture log;
    // Short, so the test waits little; the program's own limit is a few seconds.
    KeychainProtectedStore keychain(QStringLiteral("TavrinexTest"), 200ms);
    FallbackProtectedStore store(keychain);

    // Away from the test's thread: a caller kept waiting fails the test instead of hanging it.
    auto login = std::async(std::launch::async, [&store] {
        store.write(QStringLiteral("access_token"), QStringLiteral("token-1"));
        return store.read(QStringLiteral("access_token"));
    });
    ASSERT_EQ(login.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(login.get(), QStringLiteral("token-1"));
    const QStringList lines = log.allLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines.first().toStdString(), HasSubstr("did not answer within 200 ms"));
    EXPECT_THAT(lines.first().toStdString(), HasSubstr("kept in memory only"));
    // The keychain store goes while its keyring still holds the write unanswered.
}

TEST_F(SilentKeyringTest, AnAnswerAfterTheLimitIsLeftUnreadAndTheStoreGoesOn)
{
    // Long enough for the answer to the second call, which takes a fifth of a second here.
    KeychainProtectedStore store(QStringLiteral("TavrinexTest"), 2s);
    EXPECT_THROW(store.write(QStringLiteral("access_token"), QStringLiteral("token-1")), ProtectedStoreUnavailable);

    // The write's answer comes late, and the next call is answered: with no Secret Service left
    // on the bus, QtKeychain finds no entry.
    service.stop();
    EXPECT_EQ(store.read(QStringLiteral("access_token")), std::nullopt);
}

}  // namespace
}  // namespace tavrinex
