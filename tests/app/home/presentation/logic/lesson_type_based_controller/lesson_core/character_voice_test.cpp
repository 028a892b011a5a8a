/*
 * Tests CharacterVoice, which turns a key code into a character row and then either plays that
 * row's recording on the character player or speaks a name through SpeechRequester. The fixture's
 * fake scheduler drives time, so each test advances it to reach the point where speech starts or
 * the follow callback runs. Recordings come through a reader lambda that logs each path and throws
 * for one name, so tests can check which file was asked for and what happens when reading fails.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/character_voice.h"

#include "support/lesson_fixture.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// Builds a table row whose English text doubles as its symbol, so a lookup by either field finds
// the same row.
OtherMasterCharactersTableData character(const QString& english, const QString& translated, const QString& audio)
{
    OtherMasterCharactersTableData row{};
    row.englishCharacter = english;
    row.symbol = english;
    row.translatedCharacter = translated;
    row.translatedAudio = audio;
    return row;
}

class CharacterVoiceTest : public ::testing::Test {
protected:
    CharacterVoiceSettings settings(bool englishVoice = true)
    {
        // The four rows cover each outcome: a readable file (a), an audio of "null" (b), a
        // translation of "null" with audio "NULL" (c), and a file the reader rejects (d). The
        // labeler below maps key codes 97 to 100 to these letters, and 101 to a letter with no
        // row.
        return {{character("a", "ए", "a.mp3"), character("b", "बी", "null"), character("c", "null", "NULL"),
                 character("d", "डी", "missing.mp3")},
                "C:\\characters\\",
                [this](const QString& folder, const QString& name) {
                    readFiles << folder + name;
                    if (name == "missing.mp3")
                        throw AppError("missing");
                    return name.toUtf8();
                },
                [](const QString& keyCode) -> std::optional<QString> {
                    // Key code 96 is the one key the labeler cannot name, used by the no-label
                    // test.
                    if (keyCode == "96")
                        return std::nullopt;
                    return QString(QChar(keyCode.toInt()));
                },
                englishVoice};
    }

    testing::LessonFixture fixture;
    LessonPlayers players{fixture.audioPlayers, {LessonPlayer::character}};
    // The 50 ms setting is why tests advance 50 ms before checking speech. The language lambda
    // picks en-US when the English voice is on and hi-IN otherwise.
    SpeechRequester speech{fixture.scheduler, fixture.speech,
                           {std::chrono::milliseconds(50), [](bool english) { return QString(english ? "en-US" : "hi-IN"); }, {}}};
    QStringList readFiles;
    int followed = 0;
};

TEST_F(CharacterVoiceTest, ARecordingIsFollowedAsSoonAsItStarts)
{
    CharacterVoice voice(players, speech, settings());
    voice.play("97", [&] { ++followed; });
    // The file is read at once, but the follow callback waits for a scheduled step instead of
    // running inside play.
    EXPECT_EQ(readFiles, QStringList{"C:\\characters\\a.mp3"});
    EXPECT_EQ(followed, 0);
    fixture.scheduler.runPending();
    EXPECT_EQ(followed, 1);
}

TEST_F(CharacterVoiceTest, WithoutAPlayableRecordingTheNameIsSpokenAndFollowedAtItsEnd)
{
    const struct {
        QString keyCode;
        QString spoken;
    } cases[] = {{"98", "बी"}, {"99", "c"}, {"100", "डी"}, {"101", "e"}};
    for (const auto& c : cases) {
        followed = 0;
        CharacterVoice voice(players, speech, settings());
        voice.play(c.keyCode, [&] { ++followed; });
        fixture.scheduler.advance(50);
        EXPECT_EQ(fixture.newestSpeech().spokenTexts(), QStringList{c.spoken}) << c.keyCode.toStdString();
        // The language follows the English-voice flag, not the text, so Hindi text is still
        // requested in en-US.
        EXPECT_EQ(fixture.newestSpeech().language(), "en-US");
        EXPECT_EQ(followed, 0);
        fixture.newestSpeech().finishSpeaking();
        // Following comes after the speech ends plus a scheduled step, which falls within the 100
        // ms advanced here.
        fixture.scheduler.advance(100);
        EXPECT_EQ(followed, 1) << c.keyCode.toStdString();
    }

    CharacterVoice courseVoice(players, speech, settings(false));
    courseVoice.play("98", {});
    fixture.scheduler.advance(50);
    EXPECT_EQ(fixture.newestSpeech().language(), "hi-IN");
}

TEST_F(CharacterVoiceTest, AKeyWithoutALabelSaysNothingAndTheLessonGoesOn)
{
    CharacterVoice voice(players, speech, settings());
    voice.play("96", [&] { ++followed; });
    // With no label the callback runs synchronously, before any time passes.
    EXPECT_EQ(followed, 1);
    fixture.scheduler.advance(1000);
    EXPECT_TRUE(fixture.speech.engines().empty());
    EXPECT_TRUE(readFiles.isEmpty());
}

}  // namespace
}  // namespace tavrinex
