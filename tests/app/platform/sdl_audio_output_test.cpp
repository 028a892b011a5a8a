#include "platform/application_asset.h"
#include "support/log_capture.h"
#include "support/event_loop_wait.h"
#include "support/real_audio.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// Without a usable sound device (here: a driver SDL does not have) sounds still run their course
// in silence, so nothing waiting for their end is stranded, and the log says so in one line.
TEST(SdlAudioOutput, WithoutASoundDeviceSoundsPlaySilentlyToTheirEnd)
{
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no_such_driver");
    testing::LogCapture log;
    {
        testing::RealAudio audio;
        const std::shared_ptr<AudioPlayer> player = audio.players.createPlayer();
        QString startError = QStringLiteral("not started");
        player->playAsset(QStringLiteral("sound/beep.mp3"), [&](const std::optional<AppError>& error) {
            startError = error ? error->message() : QString();
        });
        EXPECT_TRUE(testing::waitUntil([&] { return player->state() == PlayerState::completed; }));
        EXPECT_EQ(startError, QString());
    }
    qputenv("SDL_AUDIODRIVER", driver);

    const QStringList lines = log.lines(LogChannel::Developer);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("No sound device found: sounds are silent"))) << lines[0].toStdString();
}

}  // namespace
}  // namespace tavrinex
