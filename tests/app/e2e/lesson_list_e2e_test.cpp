/*
 * Drives the lesson list from the first-run login through the course dialog with Hindi chosen. One
 * test checks that the download is heard reaching 100 % and that the row arrowed to plays its name
 * recording. Another checks that a locked lesson asks for the previous test and that its okay
 * button opens that test's welcome screen. A third cancels a content refresh with Escape and
 * checks the reassurance message and that a stored lesson still opens. The shared helper repeats
 * the dialog key sequence and returns the list once row 9 exists and row 0 has focus.
 */
#include "application_end_to_end.h"
#include "core/util/content/content_file.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "core/util/session/constant.h"
#include "platform/app_directories.h"

#include <QFile>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class LessonListEndToEndTest : public ApplicationEndToEndTest {
protected:
    // Reads a lesson-name recording from the extracted course's lessons/audios/names folder, so
    // played bytes can be compared with it.
    static QByteArray extractedLessonName(const QString& fileName)
    {
        return extractedFile({QStringLiteral("lessons"), QStringLiteral("audios"), QStringLiteral("names")}, fileName);
    }

    // From the login sent to Hindi chosen in the first-run course dialog and its rows shown.
    LessonListScreen& chooseHindiAndWaitForTheRows(Application& application)
    {
        // The empty second route is what holds the course dialog above the list; the first test
        // finds focus on "Course Language Option" at this point.
        EXPECT_TRUE(runUntil([&] { return application.navigator().routeNames() == QStringList({"Lesson list screen", ""}); }));
        press(Qt::Key_Tab);
        // Two Downs from the combo box's start select Hindi, as the first test checks through the
        // accessible value.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        // The cast relies on the dialog having closed, leaving the list on top at depth 1.
        auto& screen = *static_cast<LessonListScreen*>(application.navigator().topWidget());
        // Row 9 existing means at least ten rows are built.
        EXPECT_TRUE(runUntil([&] { return screen.rowsView() && screen.rowsView()->row(9); }));
        EXPECT_TRUE(runUntil([&] { return QApplication::focusWidget() == screen.rowsView()->row(0); }));
        return screen;
    }
};

TEST_F(LessonListEndToEndTest, AFirstStartLogsInChoosesHindiHearsTheDownloadAndTheNameOfTheRowArrowedTo)
{
    Application application(services, root);
    logInWithTheSampleAccount();
    ASSERT_TRUE(runUntil([&] { return application.navigator().routeNames() == QStringList({"Lesson list screen", ""}); }));
    ASSERT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Course Language Option", true}));

    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::ComboBox, "Course Language Option", true}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Value), "Hindi");
    press(Qt::Key_Tab);
    press(Qt::Key_Return);

    ASSERT_EQ(application.navigator().depth(), 1);
    auto& screen = *static_cast<LessonListScreen*>(application.navigator().topWidget());
    ASSERT_TRUE(runUntil([&] { return screen.rowsView() && screen.rowsView()->row(9); }));
    QStringList spoken;
    for (const auto& engine : speech.engines())
        spoken += engine->spokenTexts();
    // The texts of every engine are pooled, since the download progress may be spoken by any of
    // them.
    EXPECT_TRUE(spoken.contains("100 %"));
    // The lessons are fetched from the server exactly once on a first start.
    EXPECT_EQ(server.requests("GET", "dictionary/lessons").size(), 1U);

    ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget() == screen.rowsView()->row(0); }));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), screen.rowsView()->row(2));
    // The name is played by the last player made; advancing 100 ms lets it play. Two Downs from
    // row 0 reach row 2, the third row, whose recording is lesson_name_1003.wav.
    const auto& namePlayer = *players.players().back();
    scheduler.advance(100);
    const QByteArray third = extractedLessonName(QStringLiteral("lesson_name_1003.wav"));
    // An empty file would let an empty played buffer pass, so the file must exist first.
    ASSERT_FALSE(third.isEmpty());
    EXPECT_EQ(namePlayer.playedBytes().back(), third);
}

TEST_F(LessonListEndToEndTest, ALockedLessonAsksForThePreviousTestWhoseOkayStartsIt)
{
    Application application(services, root);
    logInWithTheSampleAccount(fake::lockingSampleAccount);
    LessonListScreen& screen = chooseHindiAndWaitForTheRows(application);

    // Lesson 8, the game after the first test (lesson 7), is locked.
    for (int row = 0; row < 7; ++row)
        press(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), screen.rowsView()->row(7));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return application.navigator().depth() == 2; }));
    EXPECT_EQ(focusedElement(),
              (AccessibleElement{QAccessible::EditableText, "Please complete the previous test to continue.", true}));

    press(Qt::Key_Tab);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "Not Now", true}));
    // The second Tab passes "Not Now" to the button that opens the previous test, reaching depth
    // 3.
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return application.navigator().depth() == 3; }));
    EXPECT_NE(dynamic_cast<WelcomeToSubLEssonScreen*>(application.navigator().topWidget()), nullptr);
    EXPECT_EQ(Constants::currentLessonTitle, QString::fromUtf8("7. पहली परीक्षा"));
}

TEST_F(LessonListEndToEndTest, ARefreshLeftWithEscapeTellsNothingIsLostAndTheStoredLessonsStillOpen)
{
    Application application(services, root);
    logInWithTheSampleAccount();
    LessonListScreen& screen = chooseHindiAndWaitForTheRows(application);

    // Shift+Tab from the first row reaches the header's "More Options".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focusedElement().name, "More Options");
    press(Qt::Key_Space);
    ASSERT_TRUE(runUntilFocusedOn("Accessibility Option"));
    press(Qt::Key_Down);
    ASSERT_EQ(focusedElement().name, "Refresh Content");
    press(Qt::Key_Return);
    // The lessons are on their way: nothing has been read from the network yet.
    ASSERT_TRUE(screen.controller().contentSync().fetchDataFromServerState.value().fetchingLessons());
    press(Qt::Key_Escape);

    ASSERT_TRUE(runUntilFocusedOn("The course could not be refreshed just now. Your stored lessons are all here, "
                                  "and nothing is lost."));
    ASSERT_TRUE(tabTo("OKAY", 3));
    press(Qt::Key_Return);
    // Row 1 still opens to its CharacterPractice screen from stored content after the cancelled
    // refresh.
    ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 1, "CharacterPractice"));
}

}  // namespace
