// Loads the audio library the way the program does on its first sound (neither links it) and
// plays a shipped sound and an utterance to their ends; prints "played" or the error.
#include "platform/app_error.h"
#include "platform/qt_scheduler.h"
#include "platform/audio_module_loader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cstdio>
#include <functional>

using namespace tavrinex;

namespace {

// Pumps the Qt event loop until done returns true or 20 seconds pass, then checks done once more
// so that a result arriving as the deadline expires still counts.
bool waitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(20'000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QtScheduler scheduler;
    try {
        // An AppError thrown here or by the checks below is printed by the catch at the end, and
        // the program exits with 1.
        const std::unique_ptr<AudioModule> module = loadAudioModule(scheduler);
        const auto player = module->players().createPlayer();
        QString error;
        player->playAsset(QStringLiteral("sound/beep.mp3"), [&error](const std::optional<AppError>& failure) {
            if (failure)
                error = failure->message();
        });
        // The sound counts as played only when the player reaches completed and no error was
        // reported; a timeout or an error both end in the throw.
        if (!waitFor([&] { return !error.isEmpty() || player->state() == PlayerState::completed; }) || !error.isEmpty())
            throw AppError(QStringLiteral("The sound did not play: ") + error);

        const auto speech = module->speech().createSpeech();
        bool spoken = false;
        speech->setCompletionHandler([&spoken] { spoken = true; });
        speech->setErrorHandler([&error](const AppError& failure) { error = failure.message(); });
        speech->speak(QStringLiteral("one"));
        // The utterance needs its completion handler to run before the deadline with no error set;
        // error is still empty here because the sound check above throws otherwise.
        if (!waitFor([&] { return spoken || !error.isEmpty(); }) || !error.isEmpty())
            throw AppError(QStringLiteral("The utterance was not spoken: ") + error);
    } catch (const AppError& error) {
        std::printf("%s\n", qPrintable(error.message()));
        return 1;
    }
    std::printf("played\n");
    return 0;
}
