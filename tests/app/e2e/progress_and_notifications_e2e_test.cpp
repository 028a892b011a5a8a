#include "application_end_to_end.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/notifications/notification_list_screen.h"
#include "home/presentation/view/progress_list/user_lesson_progress_status_list_screen.h"

#include <QLabel>
#include <QPushButton>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class ProgressAndNotificationsEndToEndTest : public ApplicationEndToEndTest {
protected:
    // The progress table is hidden from the screen reader, so its cells are found by what they show.
    static bool tabToShown(const QString& text, int steps = 80)
    {
        const auto shown = [&] {
            const QWidget* focused = QApplication::focusWidget();
            if (const auto* label = qobject_cast<const QLabel*>(focused))
                return label->text() == text;
            if (const auto* button = qobject_cast<const QPushButton*>(focused))
                return button->text() == text;
            return false;
        };
        for (int step = 0; step < steps && !shown(); ++step)
            press(Qt::Key_Tab);
        return shown();
    }
    // The screen's engine is the one made last; a cell speaks after its pause.
    QStringList spokenByTheScreen() const { return speech.engines().back()->spokenTexts(); }
    QString lastSpokenAfterThePause()
    {
        scheduler.advance(100);
        return spokenByTheScreen().value(spokenByTheScreen().size() - 1);
    }

    // Lesson 2's first sub-lesson typed right to its end, then back to the list from the next
    // sub-lesson's welcome screen.
    void finishLessonTwosFirstSubLesson(Application& application)
    {
        ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 1, "CharacterPractice"));
        runFor(5000);
        // The first task and its one repetition, then the second task.
        for (const char* character : {"क", "र", "प", "त", "क", "र", "प", "त", "ि", "ो"}) {
            keyboard.tap(keyFor(character));
            runFor(10000);
        }
        ASSERT_TRUE(hearUntil([&] { return application.navigator().topWidget()->objectName() != "CharacterPractice"; }));
        ASSERT_TRUE(hearUntil([&] { return dynamic_cast<WelcomeToSubLEssonScreen*>(application.navigator().topWidget()); }));
        runFor(5000);
        // F4 twice leaves the lesson.
        keyboard.tap(named_keys::f4.toString().toULongLong());
        scheduler.advance(300);
        keyboard.tap(named_keys::f4.toString().toULongLong());
        ASSERT_TRUE(runUntil([&] { return dynamic_cast<LessonListScreen*>(application.navigator().topWidget()); }));
        // Each save travels on a worker of its own: the first sub-lesson begun and completed,
        // the second begun.
        ASSERT_TRUE(runUntil([&] { return server.requests("POST", "user_progress_trackings").size() == 3U; }));
    }
};

TEST_F(ProgressAndNotificationsEndToEndTest, AFinishedSubLessonIsHeardInYourProgressWithItsAttemptsAndANotificationIsDismissed)
{
    Application application(services, root);
    logInAndChooseHindi();
    ASSERT_NO_FATAL_FAILURE(finishLessonTwosFirstSubLesson(application));
    const QString lessonName = QString::fromUtf8("मध्य पंक्ति के अक्षर");

    // "Your Progress" from the menu: the title, kept once the rows show; Tab to the search.
    ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget() != nullptr; }));
    ASSERT_TRUE(shiftTabTo("More Options"));
    press(Qt::Key_Space);
    ASSERT_TRUE(runUntilFocusedOn("Accessibility Option"));
    for (int step = 0; step < 8 && focusedElement().name != "Your Progress"; ++step)
        press(Qt::Key_Down);
    ASSERT_EQ(focusedElement().name, "Your Progress");
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<UserLessonProgressStatusListScreen*>(application.navigator().topWidget()); }));
    EXPECT_EQ(focusedElement().name, "Your Progress Screen");
    ASSERT_TRUE(runUntil([&] {
        auto* screen = dynamic_cast<UserLessonProgressStatusListScreen*>(application.navigator().topWidget());
        return screen && screen->searchField()->isVisible();
    }));
    EXPECT_EQ(focusedElement().name, "Your Progress Screen");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Search by lesson number", true}));

    // The finished lesson's row, heard through the screen's own engine.
    ASSERT_TRUE(tabToShown(lessonName));
    EXPECT_EQ(lastSpokenAfterThePause(), "Lesson Name " + lessonName);
    // Up and Down keep the column.
    QWidget* nameCell = QApplication::focusWidget();
    press(Qt::Key_Up);
    EXPECT_NE(QApplication::focusWidget(), nameCell);
    EXPECT_TRUE(lastSpokenAfterThePause().startsWith("Lesson Name"));
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), nameCell);
    EXPECT_EQ(lastSpokenAfterThePause(), "Lesson Name " + lessonName);
    // The "Show" cell speaks at once on the way to its button.
    ASSERT_TRUE(tabToShown("Show", 4));
    EXPECT_TRUE(spokenByTheScreen().contains("Show Attempt details option"));
    EXPECT_EQ(lastSpokenAfterThePause(), "Show Button,tap to activate");

    // Its attempts, newest first as the server got them.
    QStringList sentStatuses;
    for (const auto& sent : server.requests("POST", "user_progress_trackings"))
        sentStatuses.prepend(sent.body.find(R"("status":"completed")") != std::string::npos ? "Status: Completed"
                                                                                          : "Status: In Progress");
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return focusedElement().name.startsWith("Status: "); }));
    EXPECT_EQ(focusedElement().role, QAccessible::StaticText);
    QStringList statuses{focusedElement().name};
    while (statuses.size() < sentStatuses.size()) {
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        statuses << focusedElement().name;
    }
    EXPECT_EQ(statuses, sentStatuses);

    const auto attemptsAsked = server.requests("GET", "user_progress_trackings/:id");
    ASSERT_EQ(attemptsAsked.size(), 1U);
    EXPECT_EQ(attemptsAsked[0].target, "/api/v2/user_progress_trackings/1002");

    // Back to the progress list, and from there to the lesson list.
    ASSERT_TRUE(shiftTabTo("Back"));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<UserLessonProgressStatusListScreen*>(application.navigator().topWidget()); }));
    ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget() != nullptr; }));
    ASSERT_TRUE(shiftTabTo("Back"));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<LessonListScreen*>(application.navigator().topWidget()); }));

    // "Notifications" in the header; a notification without a request opens its alert, and
    // "OKAY" marks it read on the server and asks for the list again.
    ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget() != nullptr; }));
    ASSERT_TRUE(shiftTabTo("Notifications"));
    press(Qt::Key_Space);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<NotificationListScreenAndroid*>(application.navigator().topWidget()); }));
    ASSERT_TRUE(runUntil([&] { return application.navigator().topWidget()->findChild<QWidget*>("notification 1"); }));
    const std::size_t listsAsked = server.requests("GET", "notifications").size();
    ASSERT_TRUE(tabTo("Notice 11"));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntilFocusedOn("Notification Alert"));
    ASSERT_TRUE(tabTo("OKAY"));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return server.requests("GET", "notifications").size() == listsAsked + 1; }));
    const auto marked = server.requests("PATCH", "notifications/:id/mark_read");
    ASSERT_EQ(marked.size(), 1U);
    EXPECT_EQ(marked[0].target, "/api/v2/notifications/11/mark_read");
    EXPECT_NE(dynamic_cast<NotificationListScreenAndroid*>(application.navigator().topWidget()), nullptr);
}

}  // namespace
