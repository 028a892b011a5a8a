/*
 * Tests FeedbackPresenter, which waits one second after an answer, opens the right or wrong
 * picture dialog, and plays a randomly drawn message on the rightWrong player, or speaks its text
 * when no recording can play. The close callback runs when that sound ends or, with nothing to
 * sound, when the dialog's own limit passes. The presenter also sets and clears the global
 * Constants flags for evaluation and keyboard blocking, which the tests read directly.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/feedback_presenter.h"

#include "support/lesson_fixture.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

class FeedbackPresenterTest : public ::testing::Test {
protected:
    FeedbackSettings settings(FeedbackMessages wrong)
    {
        // Right messages are fixed at two texts and two recordings; only the wrong set changes
        // from test to test.
        return {{{"शाबाश", "बहुत अच्छे"}, {"good.mp3", "great.mp3"}}, std::move(wrong), "C:\\content\\messages\\",
                [this](const QString& folder, const QString& name) {
                    readFiles << folder + name;
                    if (name == "missing.mp3")
                        throw AppError("missing");
                    return name.toUtf8();
                }};
    }
    testing::FakeAudioPlayer& feedbackPlayer()
    {
        // The fixture's players are fakes, so this downcast exposes playedBytes and finishPlaying.
        return static_cast<testing::FakeAudioPlayer&>(*players.get(LessonPlayer::rightWrong));
    }

    testing::LessonFixture fixture;
    LessonPlayers players{fixture.audioPlayers, {LessonPlayer::task, LessonPlayer::subTask, LessonPlayer::rightWrong}};
    SpeechRequester speech{fixture.scheduler, fixture.speech, {}};
    QStringList readFiles;
    int closed = 0;
};

TEST_F(FeedbackPresenterTest, ARightAnswerOpensThePictureAndPlaysADrawnRecordingASecondLaterAndClosesAtItsEnd)
{
    FeedbackPresenter feedback(fixture.services, players, speech, settings({}));
    // These values feed the presenter's random draws. The later read of great.mp3, the second
    // recording, shows which value the recording draw took.
    fixture.random.queue({0, 1});
    feedback.present(true, [&] { ++closed; });

    // At 999 ms nothing is shown or played, so the one-second delay is exact.
    fixture.scheduler.advance(999);
    EXPECT_FALSE(fixture.dialogs.topDialog());
    EXPECT_TRUE(feedbackPlayer().playedBytes().empty());
    fixture.scheduler.advance(1);
    ASSERT_TRUE(fixture.dialogs.topDialog());
    EXPECT_EQ(fixture.dialogs.topDialog()->imagePath, "images/right.png");
    EXPECT_TRUE(Constants::evaluationInProgress);
    EXPECT_EQ(readFiles, QStringList{"C:\\content\\messages\\great.mp3"});

    feedbackPlayer().finishPlaying();
    // Closing runs on a scheduled step after playback ends, so pending tasks must run before the
    // check.
    fixture.scheduler.runPending();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Constants::evaluationInProgress);
}

TEST_F(FeedbackPresenterTest, AMessageWithoutAPlayableRecordingIsSpokenAndItsEndClosesTheDialog)
{
    const struct {
        const char* name;
        QStringList audios;
    } cases[] = {{"null", {"null"}}, {"NULL", {"NULL"}}, {"missing", {"missing.mp3"}}, {"none", {}}};
    for (const auto& c : cases) {
        closed = 0;
        // Set beforehand so the final check proves that closing clears the keyboard block.
        Constants::keyboardBlocked = true;
        FeedbackPresenter feedback(fixture.services, players, speech, settings({{"फिर से"}, c.audios}));
        feedback.present(false, [&] { ++closed; });
        fixture.scheduler.advance(1000);
        EXPECT_EQ(fixture.dialogs.topDialog()->imagePath, "images/wrong.png") << c.name;
        // The extra 50 ms lets the delayed speech request start.
        fixture.scheduler.advance(50);
        EXPECT_EQ(fixture.newestSpeech().spokenTexts(), QStringList{"फिर से"}) << c.name;
        fixture.newestSpeech().finishSpeaking();
        fixture.scheduler.runPending();
        EXPECT_EQ(closed, 1) << c.name;
        EXPECT_FALSE(Constants::keyboardBlocked) << c.name;
    }
}

TEST_F(FeedbackPresenterTest, WithoutMessagesOrAfterDisposeNothingSoundsAndThePictureClosesByItsLimit)
{
    // An empty text list sounds nothing even with a recording. The dialog then closes itself
    // exactly 6000 ms after present.
    FeedbackPresenter empty(fixture.services, players, speech, settings({{}, {"bad.mp3"}}));
    empty.present(false, [&] { ++closed; });
    fixture.scheduler.advance(5999);
    EXPECT_EQ(closed, 0);
    fixture.scheduler.advance(1);
    EXPECT_EQ(closed, 1);

    FeedbackPresenter disposed(fixture.services, players, speech, settings({{"फिर से"}, {"bad.mp3"}}));
    disposed.present(false, [&] { ++closed; });
    // Disposing before the one-second delay means no dialog, no file read, no playback and no
    // speech.
    disposed.dispose();
    const auto dialogs = fixture.dialogs.requests().size();
    fixture.scheduler.advance(5000);
    EXPECT_EQ(fixture.dialogs.requests().size(), dialogs);
    EXPECT_TRUE(feedbackPlayer().playedBytes().empty());
    EXPECT_TRUE(readFiles.isEmpty());
    EXPECT_TRUE(fixture.speech.engines().empty());
}

}  // namespace
}  // namespace tavrinex
