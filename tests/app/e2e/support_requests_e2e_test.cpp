/*
 * Walks a keyboard-only user from the lesson list through the More Options menu to the support
 * request screens: it creates a lesson-related request, finds it in the request list and cancels
 * it. Each key press waits for the accessible name of the focused element before the next key, so
 * the steps follow what a screen reader user hears. The fake server records the POST that creates
 * the request and the PATCH that cancels it, and the test checks their bodies and counts. The list
 * screen's controller state shows the new row turning cancelled. The spoken helper gathers every
 * text that any fake speech engine said.
 */
#include "application_end_to_end.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "home/presentation/view/support_requests/contact_dovrel_status_list_screen.h"
#include "support/event_loop_wait.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class SupportRequestsEndToEndTest : public ApplicationEndToEndTest {
protected:
    QStringList spoken() const
    {
        QStringList texts;
        for (const auto& engine : speech.engines())
            texts += engine->spokenTexts();
        return texts;
    }
};

TEST_F(SupportRequestsEndToEndTest, ALessonRequestIsSentFromTheFormShownInTheListOpenedAndCancelled)
{
    Application application(services, root);
    logInWithTheSampleAccount();
    ASSERT_TRUE(runUntilFocusedOn("Course Language Option"));
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    // static_cast is unchecked, so the key sequence above must already have left the lesson list
    // on top.
    auto& lessons = *static_cast<LessonListScreen*>(application.navigator().topWidget());
    // Waiting for row 9 ensures the rows view exists and holds at least ten rows before focus is
    // checked.
    ASSERT_TRUE(runUntil([&] { return lessons.rowsView() && lessons.rowsView()->row(9); }));

    ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget() == lessons.rowsView()->row(0); }));
    // Shift+Tab from the first row moves focus back to the More Options button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "More Options", true}));
    press(Qt::Key_Space);
    ASSERT_TRUE(runUntilFocusedOn("Accessibility Option"));
    // The menu order is not assumed: up to six Down presses stop as soon as the contact entry is
    // focused, and the next assertion fails if it never was.
    for (int step = 0; step < 6 && focusedElement().name != "Contact Dovrel"; ++step)
        press(Qt::Key_Down);
    ASSERT_EQ(focusedElement().name, "Contact Dovrel");
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntilFocusedOn("Create Request"));
    auto& list = *static_cast<ContactDovrelStatusListScreen*>(application.navigator().topWidget());
    EXPECT_EQ(list.objectName(), "ContactDovrelStatusListScreen");

    // Return on Create Request opens the request form.
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntilFocusedOn("Contact Dovrel Screen"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedElement().role, QAccessible::ComboBox);
    // Two Downs in the reason combo box pick the lesson-related reason, whose title the POST body
    // below carries.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // The search follows once the screen reader has had the time to say the reason.
    ASSERT_TRUE(runUntilFocusedOn("Search by lesson number"));
    ASSERT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Search by lesson number", true}));
    // Typing 3 narrows the lesson search; the Tab that follows selects the match, which is
    // announced with its lesson title.
    type("3");
    press(Qt::Key_Tab);
    EXPECT_TRUE(spoken().contains(QStringLiteral("Selected Lesson 3-शब्द अभ्यास")));
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedElement().name, "*reason description with star");
    type("The recording stops");
    ASSERT_TRUE(tabTo("Submit"));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntilFocusedOn("Request Submitted Successfully"));
    ASSERT_TRUE(tabTo("OK"));
    press(Qt::Key_Return);

    // The row's accessible name joins the request number, blank lines and the title; the 6 in CR-6
    // is the same id used in the cancel PATCH path below.
    const QString newRow = QStringLiteral("#CR-6 \n \n Lesson related issue");
    // Waiting until the list is back on top and no longer loading makes sure the reload after
    // submitting has finished before the server log is read.
    ASSERT_TRUE(runUntil([&] { return application.navigator().topWidget() == &list && !list.controller().listState().value().loading; }));
    const auto sent = server.requests("POST", "complaints");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].body,
              R"({"complaint":{"title":"Lesson related issue","description":"The recording stops","lesson_id":"1003"}})");
    ASSERT_TRUE(runUntilFocusedOn("Create Request"));
    // The new row is reached by Shift+Tab from Create Request.
    ASSERT_TRUE(shiftTabTo(newRow));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntilFocusedOn("reason"));
    ASSERT_TRUE(tabTo("Delete Request"));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntilFocusedOn("Request Cancelled Successfully"));
    ASSERT_TRUE(tabTo("OK"));
    press(Qt::Key_Return);

    ASSERT_TRUE(runUntil([&] {
        const auto& rows = list.controller().listState().value().rows;
        // front() is read only after rows holds a value; the cancelled request is expected to be
        // the first row.
        return application.navigator().topWidget() == &list && rows && rows->front().status == "cancelled";
    }));
    EXPECT_EQ(server.requests("PATCH", "complaints/6/cancel").size(), 1U);
}

}  // namespace
