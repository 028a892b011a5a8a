/*
 * Opens the test summary screen through the registered home screens on a stack navigator, over a
 * real database and fakes for audio, speech, keyboard, downloads and a manually driven clock. Each
 * test sets the marks and a fixed 100 attempts, replaces the top of the stack with the summary,
 * then runs pending timers and Qt events before inspecting it. The tests check that the score
 * label holds a silent focus, how ratings map to stars, and that each summary dialog focuses its
 * message and reports its button.
 */
#include "home/presentation/view/lesson_type_based_screens/summary_screen/test_summary_screen.h"

#include "core/util/dialogs/rating_star.h"
#include "core/util/session/constant.h"
#include "home/home_services.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/lesson_type_based_screens/summary_screen/lesson_locked_notice.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/database_test.h"
#include "support/fake_audio_player.h"
#include "support/fake_file_downloader.h"
#include "support/fake_keyboard.h"
#include "support/fake_text_to_speech.h"
#include "support/manual_clock.h"
#include "support/qstring_printer.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// A finished test over the lesson list, rated below both thresholds so nothing is saved.
class TestSummaryScreenTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Constants::resetLessonSession();
        // Both thresholds sit above the 100 attempts open() sets, so no case in this file reaches
        // them.
        Constants::goodScoreThreshold = 101;
        Constants::averageScoreThreshold = 101;
        root.resize(1280, 720);
        showActive(root);
        // A lesson list page gives the stack a route before the summary replaces the top.
        navigator->push(Route::page(lessonListRouteName, [] { return std::make_unique<QLabel>("list"); }));
    }
    void TearDown() override
    {
        // The navigator and its screens go before the screen registration is cancelled, and both
        // before the session and database are reset.
        navigator.reset();
        screens.cancel();
        Constants::resetLessonSession();
        DatabaseTest::TearDown();
    }

    // Opens the summary through its slot, as a test lesson does, with marks right of 100.
    TestSummaryScreen& open(int marks)
    {
        Constants::marksObtained = marks;
        Constants::totalAttempted = 100;
        navigator->pushReplacement(LessonScreens::testSummary(context, {[](ScreenContext&) {}, [] {}, 90.0, 10.0}));
        // Pending work and queued events run first, so the summary exists and is on top when it is
        // cast.
        scheduler.runPending();
        QApplication::processEvents();
        return *static_cast<TestSummaryScreen*>(navigator->topWidget());
    }
    QWidget& top() const { return *navigator->topWidget(); }

    VirtualScheduler scheduler;
    // The clock starts at a fixed wall time and moves only with the virtual scheduler.
    ManualClock clock{WallTime(std::chrono::seconds(1'700'000'000)), &scheduler};
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    FakeKeyboard keyboard;
    FakeFileDownloader files;
    // The members are declared in dependency order: services point at the fakes above, the context
    // at the navigator and theme, and the registration at the context.
    PlatformServices services{.scheduler = &scheduler,
                              .clock = &clock,
                              .fileDownloader = &files,
                              .keyboard = &keyboard,
                              .audioPlayers = &players,
                              .speech = &speech};
    FontColorThemeController theme;
    QWidget root;
    std::unique_ptr<StackNavigator> navigator = std::make_unique<StackNavigator>(root);
    ScreenContext context{services, *navigator, theme};
    Subscription screens = registerHomeScreens(context);
};

TEST_F(TestSummaryScreenTest, TheScoreHoldsTheFocusAndNothingReachesTheScreenReader)
{
    Constants::listOfEncouragementMsgOfLowScore = {"Try again"};
    TestSummaryScreen& screen = open(30);
    auto* score = qobject_cast<QLabel*>(QApplication::focusWidget());
    ASSERT_NE(score, nullptr);
    // Thirty marks out of 100 attempts give the Bad score.
    EXPECT_EQ(score->text(), "Test Score : Bad");
    EXPECT_EQ(focusedElement(), silentFocus);
    EXPECT_EQ(namesInAccessibleTree(screen), QStringList());
    // Score and message are shown, but only the program speaks them.
    const auto labels = screen.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [&](QLabel* label) { return label->text() == "Try again" && label->isVisibleTo(&screen); }));
}

TEST_F(TestSummaryScreenTest, StarsShowTheRatingInFifths)
{
    const struct {
        int rating;
        double stars;
    } cases[] = {{70, 3.5}, {71, 4.0}, {61, 3.5}, {0, 0.0}};
    for (const auto& c : cases) {
        TestSummaryScreen& screen = open(c.rating);
        // RatingStar declares no meta-object of its own.
        const RatingStar* stars = nullptr;
        for (QWidget* child : screen.findChildren<QWidget*>())
            stars = stars ? stars : dynamic_cast<RatingStar*>(child);
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(starsShown(starFills(stars->shownRating())), c.stars) << c.rating;
        EXPECT_TRUE(stars->isVisibleTo(&screen));
    }
}

TEST_F(TestSummaryScreenTest, EachDialogFocusesItsMessage)
{
    open(30);
    NavigatorTestSummaryDialogs dialogs(*navigator);
    QString offerResult = "unanswered";
    dialogs.offerCertificate([&](const QString& result) { offerResult = result; });
    QApplication::processEvents();
    EXPECT_EQ(focusedElement().name, NavigatorTestSummaryDialogs::certificateOffer);
    const auto buttons = top().findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), "Download");
    EXPECT_EQ(buttons[1]->text(), "Cancel");
    // The first button, Download, answers the offer with Yes.
    buttons[0]->click();
    EXPECT_EQ(offerResult, "Yes");

    int okays = 0;
    dialogs.showLessonLocked([&] { ++okays; });
    QApplication::processEvents();
    EXPECT_EQ(focusedElement().name, LessonLockedNotice::message);
    // Escape does not dismiss the locked notice; the focus stays on its message.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(focusedElement().name, LessonLockedNotice::message);
    const auto okay = top().findChild<QPushButton*>();
    ASSERT_NE(okay, nullptr);
    EXPECT_EQ(okay->text(), "OKAY");
    okay->click();
    EXPECT_EQ(okays, 1);
    // OKAY runs its callback once and leaves one entry on the stack.
    EXPECT_EQ(navigator->depth(), 1);
}

}  // namespace
