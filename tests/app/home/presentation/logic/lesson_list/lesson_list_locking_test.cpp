/*
 * Checks which lessons the list marks locked and what a tap on a row opens, using a stored course
 * of ten lessons in which lessons 4 and 8 are tests. Each controller test stores the course and
 * sets the learner's progress. It then opens the list, reads the locked flags from the
 * controller's lesson list and taps a row through checkLessonIsLocked. Pending scheduler work runs
 * before the top screen is read. The last test calls the rule functions lockedLessonIds and
 * previousTestOf directly on plain rows, without the controller.
 */
#include "lesson_list_controller_fixture.h"

#include "home/presentation/logic/lesson_list/lesson_locking.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Lessons 1 to 10, tests 4 and 8 (each test's last sub-lesson is the one that counts).
class LessonLockingTest : public LessonListControllerTest {
protected:
    // Signs in with the given locking switch, stores ten lessons, makes 4 and 8 tests and gives
    // every lesson two sub-lessons. Completing a test's sub-lesson 2 is what later counts as
    // passing it.
    void storeCourse(bool locking)
    {
        StoredLessonCourse::signIn("Asha", locking);
        StoredLessonCourse::chooseCourse();
        StoredLessonCourse::storeLessons(10);
        StoredLessonCourse::makeTests({4, 8});
        for (int number = 1; number <= 10; ++number)
            StoredLessonCourse::storeSubLessons(number, 2);
    }
    // Collects the numbers of the rows flagged locked, in list order, so the result compares
    // directly with a case's expected list.
    QList<int> lockedNumbers() const
    {
        QList<int> locked;
        for (const LessonBaseEntity& lesson : controller->lessonList.value()) {
            if (lesson.isLocked)
                locked << int(*lesson.number);
        }
        return locked;
    }
    // Taps the lesson; the name of what opens over the list ("" for nothing).
    QString tap(int number)
    {
        // Pops back to the list so the previous tap's screen is not taken for this tap's. It also
        // clears the stored OKAY callback so a stale one cannot satisfy the next check.
        while (navigator.depth() > 1)
            navigator.pop();
        lockedDialogOkay = nullptr;
        // The controller takes a zero-based row index, so lesson 6 is row 5.
        controller->checkLessonIsLocked(number - 1);
        scheduler.runPending();
        return topScreen();
    }
};

TEST_F(LessonLockingTest, LessonsAfterTheFirstTestNotPassedAreLockedAndATapNamesTheTestToPass)
{
    struct Case {
        const char* name;
        QList<int> passed;
        QList<int> locked;
        int tapped;
        // The test the dialog's "OKAY" opens; 0: the tapped lesson opens at once.
        int namedTest;
    };
    // With nothing passed, lessons 5 to 7 and 9 to 10 lock while the test 8 itself stays open.
    // Passing 4 leaves only 9 and 10 locked. Passing 8 alone unlocks everything, although 4 is not
    // passed.
    const Case cases[] = {
        {"nothing passed, L6", {}, {5, 6, 7, 9, 10}, 6, 4},
        {"nothing passed, L9", {}, {5, 6, 7, 9, 10}, 9, 4},
        {"nothing passed, test L8", {}, {5, 6, 7, 9, 10}, 8, 0},
        {"nothing passed, L3 before the first test", {}, {5, 6, 7, 9, 10}, 3, 0},
        {"L4 passed, L6", {4}, {9, 10}, 6, 0},
        {"L4 passed, L9", {4}, {9, 10}, 9, 8},
        {"L8 passed, L6", {8}, {}, 6, 0},
        {"both passed, L10", {4, 8}, {}, 10, 0},
    };
    // The course is stored once; only the progress changes from case to case.
    storeCourse(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (navigator.depth() > 1)
            navigator.pop();
        // Clears all progress so each case holds only its own passed tests.
        database().database().execute("DELETE FROM user_progress_table;");
        for (int test : c.passed)
            StoredLessonCourse::completeSubLesson(test, 2);
        // Reopening rebuilds the list, so the locked flags follow this case's progress.
        open();
        EXPECT_EQ(lockedNumbers(), c.locked);

        const QString opened = tap(c.tapped);
        if (c.namedTest == 0) {
            EXPECT_EQ(opened, "WelcomeToSubLEssonScreen");
            // activeLessonIndex is zero-based, hence the tapped number minus one.
            EXPECT_EQ(Constants::activeLessonIndex, c.tapped - 1);
            continue;
        }
        ASSERT_EQ(opened, "LockedLessonDialog");
        ASSERT_TRUE(lockedDialogOkay);
        lockedDialogOkay();
        scheduler.runPending();
        // The test opens over the dialog, which stays beneath it.
        EXPECT_EQ(navigator.depth(), 3);
        EXPECT_EQ(topScreen(), "WelcomeToSubLEssonScreen");
        EXPECT_EQ(Constants::activeLessonIndex, c.namedTest - 1);
    }
}

TEST_F(LessonLockingTest, WithLockingOffNothingIsLockedAndEveryTapOpens)
{
    storeCourse(false);
    open();
    EXPECT_TRUE(lockedNumbers().isEmpty());
    EXPECT_EQ(tap(9), "WelcomeToSubLEssonScreen");
    EXPECT_EQ(Constants::activeLessonIndex, 8);
}

TEST_F(LessonLockingTest, ALockedLessonWhosePreviousTestHasNoSubLessonsOpens)
{
    storeCourse(true);
    // With lesson 4's sub-lessons gone, lesson 6 is still flagged locked, yet tapping it opens the
    // lesson.
    database().database().execute(QStringLiteral("DELETE FROM sub_lesson_table WHERE lesson_id = '%1';")
                                      .arg(StoredLessonCourse::serverId(4)));
    open();
    ASSERT_TRUE(lockedNumbers().contains(6));
    EXPECT_EQ(tap(6), "WelcomeToSubLEssonScreen");
}

TEST_F(LessonLockingTest, ARowIndexOutsideTheLoadedLessonsOpensNothingAndIsLogged)
{
    for (bool locking : {true, false}) {
        SCOPED_TRACE(locking);
        storeCourse(locking);
        open();
        // -1 and 10 fall just outside the ten rows, whose indexes are 0 to 9.
        for (int index : {-1, 10}) {
            LogCapture log;
            controller->checkLessonIsLocked(index);
            scheduler.runPending();
            EXPECT_EQ(navigator.depth(), 1);
            EXPECT_TRUE(log.lines(LogChannel::Developer).contains(QStringLiteral("No loaded lesson at row index ") +
                                                                  QString::number(index)));
        }
        // Empties the lesson tables so the next pass stores the course again from nothing.
        database().database().execute("DELETE FROM lesson_table;");
        database().database().execute("DELETE FROM sub_lesson_table;");
    }
}

TEST_F(LessonLockingTest, WithoutAStoredUserTheListIsEmptyAndATapOpensNothing)
{
    storeCourse(true);
    open();
    // Ending the session after the list is open makes the rebuild below run without a user.
    LocalSfStorage().terminateUserSession();
    LogCapture log;
    EXPECT_TRUE(controller->updateLessonListBeforeDisplayForLockedLessons().empty());
    EXPECT_TRUE(log.allLines().join('\n').contains("Exception occur in adding  lesson"));
    EXPECT_EQ(tap(2), "");
}

TEST(LessonLockRuleTest, OnlyTypeTestCountsAndAPassedTestTheRowsDoNotHoldCountsAsNone)
{
    // Five rows with ids "1" to "5" and no type name; with no test among them nothing locks and no
    // previous test is found.
    std::vector<LessonTableData> rows(5, LessonTableData{});
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].serverId = QString::number(i + 1);
    EXPECT_TRUE(lockedLessonIds(rows, std::nullopt).isEmpty());
    EXPECT_FALSE(previousTestOf(rows, 3));

    rows[1].lesson_type_name = QStringLiteral("Test");
    rows[3].lesson_type_name = QStringLiteral("TEST");  // not a test for locking
    LessonTableData elsewhere{};
    elsewhere.serverId = QStringLiteral("99");
    // Only row 1 ("Test") counts as a test. The passed row given is not among the rows, so every
    // row after that test locks, including the "TEST" row: ids 3, 4 and 5.
    EXPECT_EQ(lockedLessonIds(rows, elsewhere), (QSet<QString>{"3", "4", "5"}));
    // Looking back from position 4 skips the "TEST" row and finds id "2"; before position 1 only
    // row 0 lies, which is no test.
    EXPECT_EQ(previousTestOf(rows, 4)->serverId, "2");
    EXPECT_FALSE(previousTestOf(rows, 1));
}

}  // namespace
