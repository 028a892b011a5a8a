/*
 * Tests readContentFile, which returns a file's bytes only for a plain name directly inside the
 * content folder, and playRecordingOrSpeak. The latter plays the prompt's recording, or, when the
 * file is missing, outside the folder or cannot be played, speaks the prompt text in its language
 * and moves the player to completed once the speech ends or fails. ContentFolder builds the files
 * in a temporary root. RecordingOrSpeechTest owns a virtual scheduler, a fake player and fake
 * speech, and playPrompt runs the scheduler's pending work so the fake player's outcome arrives
 * before the checks.
 */
#include "core/util/content/content_file.h"
#include "core/util/content/recording_or_speech.h"
#include "support/fake_audio_player.h"
#include "support/fake_text_to_speech.h"
#include "support/virtual_scheduler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using testing::FakeAudioPlayer;
using testing::FakeTextToSpeech;

// A content folder holding "task.mp3", a sub-folder with "inner.mp3" and, beside the folder,
// "secret.mp3".
class ContentFolder {
public:
    // "secret.mp3" sits beside the content folder so that a name climbing out with ".." has a real
    // file to reach.
    ContentFolder()
    {
        QDir(root_.path()).mkpath(QStringLiteral("content/sub"));
        write(QStringLiteral("content/task.mp3"), "task recording");
        write(QStringLiteral("content/sub/inner.mp3"), "inner recording");
        write(QStringLiteral("secret.mp3"), "outside the folder");
    }

    // The folder as the path builders give it: backslash-joined, ending with a backslash.
    QString folder() const { return QString(root_.path() + QStringLiteral("/content/")).replace(u'/', u'\\'); }

private:
    // An ASSERT failure returns only from this helper, so the constructor goes on to the next
    // file.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(root_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The temporary root and everything written under it are removed when the folder object is
    // destroyed.
    QTemporaryDir root_;
};

TEST(ContentFileTest, OnlyPlainNamesAreReadInsideTheFolder)
{
    ContentFolder content;
    // Only "task.mp3" gives bytes. Names holding either separator, a parent reference, a drive
    // prefix, or nothing at all give nullopt, even where a file exists, as with "sub/inner.mp3".
    const std::pair<QString, std::optional<QByteArray>> cases[] = {
        {"task.mp3", QByteArray("task recording")},
        {"missing.mp3", std::nullopt},
        {"../secret.mp3", std::nullopt},
        {"..\\secret.mp3", std::nullopt},
        {"sub/inner.mp3", std::nullopt},
        {"sub\\inner.mp3", std::nullopt},
        {"C:task.mp3", std::nullopt},
        {"..", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(readContentFile(content.folder(), name), expected) << name.toStdString();
}

class RecordingOrSpeechTest : public ::testing::Test {
protected:
    void playPrompt(const QString& fileName)
    {
        // The prompt carries the folder, the recording's file name, the text to speak instead and
        // that text's language.
        playRecordingOrSpeak(player, speech,
                             Prompt{content.folder(), fileName, QStringLiteral("Press A"), QStringLiteral("hi-IN")});
        // Runs the callbacks the fake player scheduled, so a play result or failure is delivered
        // before the caller checks.
        scheduler.runPending();
    }

    // Declared before the player, which is built on it, so it is destroyed after the player.
    testing::VirtualScheduler scheduler;
    ContentFolder content;
    std::shared_ptr<FakeAudioPlayer> player = std::make_shared<FakeAudioPlayer>(scheduler);
    std::shared_ptr<FakeTextToSpeech> speech = std::make_shared<FakeTextToSpeech>();
};

TEST_F(RecordingOrSpeechTest, ExistingRecordingIsPlayedNotSpoken)
{
    playPrompt(QStringLiteral("task.mp3"));
    EXPECT_EQ(player->playedBytes(), std::vector<QByteArray>{"task recording"});
    EXPECT_EQ(player->state(), PlayerState::playing);
    EXPECT_TRUE(speech->spokenTexts().isEmpty());
}

TEST_F(RecordingOrSpeechTest, PromptWithoutPlayableRecordingIsSpokenAndCompletesThePlayer)
{
    // "unplayable" is not a file name but picks the case of an existing recording whose play
    // fails.
    for (const QString fileName : {"NULL", "missing.mp3", "../secret.mp3", "unplayable"}) {
        SCOPED_TRACE(fileName.toStdString());
        // Fresh fakes each round, so spoken texts and player states from an earlier round do not
        // carry over.
        player = std::make_shared<FakeAudioPlayer>(scheduler);
        speech = std::make_shared<FakeTextToSpeech>();
        if (fileName == QStringLiteral("unplayable")) {
            player->failPlaysWith(QStringLiteral("cannot decode"));
            playPrompt(QStringLiteral("task.mp3"));
        } else {
            playPrompt(fileName);
        }
        EXPECT_EQ(speech->spokenTexts(), QStringList{QStringLiteral("Press A")});
        EXPECT_EQ(speech->language(), QStringLiteral("hi-IN"));
        // The player must not complete before the speech has ended.
        EXPECT_NE(player->state(), PlayerState::completed);
        speech->finishSpeaking();
        EXPECT_EQ(player->state(), PlayerState::completed);
    }
}

TEST_F(RecordingOrSpeechTest, FailedSpeechStillCompletesThePlayer)
{
    playPrompt(QStringLiteral("missing.mp3"));
    speech->failSpeaking(QStringLiteral("no voice"));
    // A speech failure still ends with exactly one reported state, completed.
    EXPECT_EQ(player->reportedStates(), std::vector<PlayerState>{PlayerState::completed});
}

TEST_F(RecordingOrSpeechTest, PlayerReleasedOrGoneBeforeTheSpeechEndsIsLeftAlone)
{
    playPrompt(QStringLiteral("missing.mp3"));
    // Releasing the player before the speech ends must leave released as its only reported state.
    player->release();
    speech->finishSpeaking();
    EXPECT_EQ(player->reportedStates(), std::vector<PlayerState>{PlayerState::released});

    playPrompt(QStringLiteral("missing.mp3"));
    // Drops the last reference before the speech ends; the test only requires that finishing the
    // speech then goes through.
    player.reset();
    speech->finishSpeaking();
}

}  // namespace
}  // namespace tavrinex
