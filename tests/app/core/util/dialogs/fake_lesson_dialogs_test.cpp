/*
 * Drives the fake lesson dialogs the way a lesson controller would, with a virtual scheduler for
 * time and a fake audio player for the feedback sound. Each request is recorded, so the test can
 * read the top dialog and check how often and when each completion callback fires. The two shared
 * flags in Constants start set before each scenario, so the test can see which of them a closing
 * clears.
 */
#include "core/util/session/constant.h"
#include "support/fake_audio_player.h"
#include "support/fake_lesson_dialogs.h"
#include "support/qstring_printer.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// A lesson controller's side of the dialogs: it asks through the seam and waits for the
// completions, with no widget anywhere.
class LessonDialogsThroughFakeTest : public ::testing::Test {
protected:
    // Both flags start set, as during an evaluation, so each test can check which one a dialog
    // clears.
    LessonDialogsThroughFakeTest()
    {
        Constants::keyboardBlocked = true;
        Constants::evaluationInProgress = true;
    }

    VirtualScheduler scheduler;
    // One player serves every case in the loop, so each case restarts it before asking for a
    // dialog.
    std::shared_ptr<FakeAudioPlayer> feedback = std::make_shared<FakeAudioPlayer>(scheduler);
};

TEST_F(LessonDialogsThroughFakeTest, RightWrongPictureClosesOnceByItsAudioItsTimerOrTheTest)
{
    enum class Closing { audioEnds, timerRunsOut, testCloses };
    const struct {
        const char* name;
        std::optional<bool> isRightAnswer;
        Closing closing;
        // Virtual time from asking for the dialog to its completion; the 5000 where the feedback
        // never ends is the timer closing it.
        std::int64_t closedAfter;
    } cases[] = {
        {"wrong, the feedback ends", false, Closing::audioEnds, 1200},
        {"right, the feedback never ends", true, Closing::timerRunsOut, 5000},
        {"unjudged, closed by the test", std::nullopt, Closing::testCloses, 0},
    };
    for (const auto& c : cases) {
        // Reset for each case because the previous case's closing cleared them.
        Constants::keyboardBlocked = true;
        Constants::evaluationInProgress = true;
        FakeLessonDialogs dialogs(scheduler);
        feedback->playAsset("feedback.mp3");
        // Runs the queued start so the feedback is already playing when the picture is asked for;
        // start is read after that.
        scheduler.runPending();
        const std::int64_t start = scheduler.now();
        std::vector<std::int64_t> closedAfter;
        dialogs.showRightWrong("images/right.png", feedback, c.isRightAnswer,
                               [&] { closedAfter.push_back(scheduler.now() - start); });
        const auto asked = dialogs.topDialog();
        ASSERT_TRUE(asked) << c.name;
        EXPECT_EQ(asked->kind, LessonDialogKind::rightWrong) << c.name;
        EXPECT_EQ(asked->imagePath, "images/right.png") << c.name;
        EXPECT_EQ(asked->isRightAnswer, c.isRightAnswer) << c.name;

        if (c.closing == Closing::audioEnds) {
            scheduler.advance(1200);
            feedback->finishPlaying();
        } else if (c.closing == Closing::testCloses) {
            dialogs.closeTopDialog();
        }
        // Running well past the timer and then completing the player again shows that no second
        // completion arrives, since closedAfter must hold exactly one entry.
        scheduler.advance(10000);
        feedback->setPlayerState(PlayerState::completed);
        EXPECT_EQ(closedAfter, std::vector<std::int64_t>{c.closedAfter}) << c.name;
        EXPECT_FALSE(dialogs.topDialog()) << c.name;
        EXPECT_FALSE(Constants::evaluationInProgress) << c.name;
        // Only an explicit wrong answer unblocks the keyboard. For nullopt, nullopt != false is
        // true, so the keyboard stays blocked, as it does for a right answer.
        EXPECT_EQ(Constants::keyboardBlocked, c.isRightAnswer != false) << c.name;
    }
}

TEST_F(LessonDialogsThroughFakeTest, TooManyAttemptsAndAlertCloseTopFirstWithTheirResults)
{
    FakeLessonDialogs dialogs(scheduler);
    std::vector<bool> attemptsResults;
    int alertsClosed = 0;
    // requests() keeps both requests in the order asked, while topDialog() is the last one, so
    // closes go alert first.
    dialogs.showTooManyAttempts([&](bool closedByLearner) { attemptsResults.push_back(closedByLearner); });
    dialogs.showAlert("Saved", true, [&] { ++alertsClosed; });
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.requests()[0].kind, LessonDialogKind::tooManyAttempts);
    EXPECT_EQ(dialogs.topDialog()->kind, LessonDialogKind::alert);
    EXPECT_EQ(dialogs.topDialog()->message, "Saved");
    EXPECT_TRUE(dialogs.topDialog()->isSuccess);

    dialogs.closeTopDialog();
    EXPECT_EQ(alertsClosed, 1);
    EXPECT_TRUE(attemptsResults.empty());
    // Closing the alert leaves the evaluation flag alone; as the third close shows, only the
    // too-many-attempts dialog closed with true clears it.
    EXPECT_TRUE(Constants::evaluationInProgress);

    dialogs.closeTopDialog(false);  // removed by other code
    EXPECT_EQ(attemptsResults, std::vector<bool>{false});
    EXPECT_TRUE(Constants::evaluationInProgress);

    dialogs.showTooManyAttempts([&](bool closedByLearner) { attemptsResults.push_back(closedByLearner); });
    dialogs.closeTopDialog(true);
    EXPECT_EQ(attemptsResults, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Constants::evaluationInProgress);
    EXPECT_FALSE(dialogs.topDialog());
}

}  // namespace
