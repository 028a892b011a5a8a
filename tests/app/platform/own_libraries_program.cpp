// Loads the application's own libraries the way the program does on first use (none is linked
// in): plays a shipped sound and an utterance to their ends, asks the keychain store for a secret
// without a session bus (it must answer that it is out of reach), then extracts the archive given
// as the first argument into the folder given as the second. Prints "done" or the error.
#include "core/util/content/archive_library.h"
#include "platform/app_error.h"
#include "platform/audio_module_loader.h"
#include "platform/keychain_library.h"
#include "platform/library_loader.h"
#include "platform/qt_scheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cstdio>
#include <functional>

using namespace tavrinex;

namespace {

bool waitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(20'000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

void playAndSpeak(AudioModule& module)
{
    const auto player = module.players().createPlayer();
    QString error;
    player->playAsset(QStringLiteral("sound/beep.mp3"), [&error](const std::optional<AppError>& failure) {
        if (failure)
            error = failure->message();
    });
    if (!waitFor([&] { return !error.isEmpty() || player->state() == PlayerState::completed; }) || !error.isEmpty())
        throw AppError(QStringLiteral("The sound did not play: ") + error);

    const auto speech = module.speech().createSpeech();
    bool spoken = false;
    speech->setCompletionHandler([&spoken] { spoken = true; });
    speech->setErrorHandler([&error](const AppError& failure) { error = failure.message(); });
    speech->speak(QStringLiteral("one"));
    if (!waitFor([&] { return spoken || !error.isEmpty(); }) || !error.isEmpty())
        throw AppError(QStringLiteral("The utterance was not spoken: ") + error);
}

void askKeychainWithoutBus()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    const auto* library = static_cast<const KeychainLibrary*>(
        loadLibraryInterface(QString::fromLatin1(kKeychainLibrary), kKeychainLibraryEntryPoint));
    try {
        library->makeStore(QStringLiteral("TavrinexTest"))->read(QStringLiteral("access_token"));
    } catch (const ProtectedStoreUnavailable&) {
        return;
    }
    throw AppError(QStringLiteral("The keychain store answered without a session bus"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::printf("usage: own_libraries_program ARCHIVE FOLDER\n");
        return 2;
    }
    QtScheduler scheduler;
    try {
        playAndSpeak(*loadAudioModule(scheduler));
        askKeychainWithoutBus();
        extractArchive(arguments[1], arguments[2], qint64(1) << 20);
    } catch (const AppError& error) {
        std::printf("%s\n", qPrintable(error.message()));
        return 1;
    }
    std::printf("done\n");
    return 0;
}
