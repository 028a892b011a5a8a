/*
 * Drives the whole Application end to end with keyboard events, as a learner would: log out, sign
 * up, log in with the new account, then edit the profile. Fixture helpers move the focus with
 * Arrow Down or Tab until the focused element has a given accessible name, giving up after a
 * bounded number of key presses. The test checks the focused names, the requests the fake server
 * recorded, and which players played the sign-up tune.
 */
#include "application_end_to_end.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"

#include <QComboBox>

#include <nlohmann/json.hpp>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class AccountScreensEndToEndTest : public ApplicationEndToEndTest {
protected:
    bool runUntilFocusedOn(const QString& name)
    {
        // Checks that a widget has the focus before reading the focused element's name.
        return runUntil([&] { return QApplication::focusWidget() && focusedElement().name == name; });
    }
    // The focused element's name; a drop-down by the name it was given, since on Linux Qt
    // reports its value there and leaves the name to a label relation.
    static QString focusedName()
    {
        const auto* dropDown = qobject_cast<QComboBox*>(QApplication::focusWidget());
        return dropDown ? dropDown->accessibleName() : focusedElement().name;
    }
    // Walks the form with Arrow Down, as a learner does, until the element has the focus.
    static bool downTo(const QString& name, int steps = 20)
    {
        // Stops at the first match, and the step bound keeps a missing element from looping
        // forever; false means the name was never reached.
        for (int step = 0; step < steps && focusedName() != name; ++step)
            press(Qt::Key_Down);
        return focusedName() == name;
    }
    static bool tabTo(const QString& name, int steps = 20)
    {
        // Unlike downTo, this compares the plain focused name, so a drop-down is matched by what
        // Qt reports for it.
        for (int step = 0; step < steps && focusedElement().name != name; ++step)
            press(Qt::Key_Tab);
        return focusedElement().name == name;
    }
    LessonListScreen* lessonListShowingRows(Application& application) const
    {
        auto* list = dynamic_cast<LessonListScreen*>(application.navigator().topWidget());
        // Gives the list only once its first row has the focus, else nullptr, so it can serve
        // directly as a runUntil condition.
        return list && list->rowsView() && QApplication::focusWidget() == list->rowsView()->row(0) ? list : nullptr;
    }
    // From the lesson list's first row: the More Options menu's item chosen.
    void chooseFromMoreOptions(const QString& item)
    {
        // Shift+Tab from the first row reaches the More Options button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(focusedElement().name, "More Options");
        press(Qt::Key_Space);
        ASSERT_TRUE(runUntilFocusedOn("Accessibility Option"));
        // The menu opens on its first item; at most eight Arrow Down presses reach the wanted one.
        ASSERT_TRUE(downTo(item, 8));
        press(Qt::Key_Return);
    }
};

TEST_F(AccountScreensEndToEndTest, ALearnerSignsUpHearsTheTuneLogsInAndEditsTheProfile)
{
    Application application(services, root);
    // A course stored first: the sign-up tune is the course's.
    logInAndChooseHindi();
    ASSERT_TRUE(runUntil([&] { return lessonListShowingRows(application); }));
    chooseFromMoreOptions("Logout");
    ASSERT_TRUE(runUntilFocusedOn("Are you sure, you want to logout"));
    ASSERT_TRUE(tabTo("Yes"));
    press(Qt::Key_Return);
    // After logout the login screen opens with its username field focused.
    ASSERT_TRUE(runUntilFocusedOn("*Username with star"));

    ASSERT_TRUE(downTo("Signup"));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntilFocusedOn("Sign Up Screen 1"));
    ASSERT_TRUE(downTo("*Name with star"));
    type("Neha Patil");
    ASSERT_TRUE(downTo("Mobile"));
    type("98765x43210");  // digits only, at most ten
    ASSERT_TRUE(downTo("*Email with star"));
    type("neha@example.org");
    ASSERT_TRUE(downTo("*Gender"));
    // "F" chooses Female in the gender drop-down, as the request checked below shows.
    type("F");
    ASSERT_TRUE(downTo("Next"));
    press(Qt::Key_Return);

    ASSERT_TRUE(runUntilFocusedOn("Sign Up Screen 2"));
    ASSERT_TRUE(downTo("*Username with star"));
    // The surrounding spaces are trimmed: the request sends "neha07". Typing the name triggers
    // exactly one uniqueness check.
    type(" neha07 ");
    ASSERT_TRUE(runUntil([&] { return server.requests("GET", "user/unique_username").size() == 1; }));
    ASSERT_TRUE(downTo("*Password with star"));
    type(" Secr3t!!xx ");
    ASSERT_TRUE(downTo("*Confirm password with star"));
    type(" Secr3t!!xx ");
    ASSERT_TRUE(downTo("Date"));
    // Day, month and year are three fields reached with Arrow Down; they are sent as
    // "15/Mar/1995".
    type("15");
    press(Qt::Key_Down);
    type("Mar");
    press(Qt::Key_Down);
    type("1995");
    ASSERT_TRUE(downTo("*State"));
    // The state is sent with its code, "Goa (GA)".
    type("Goa");
    ASSERT_TRUE(downTo("Sign Up"));
    press(Qt::Key_Return);
    // The expected tune is read from the course's extracted files, so it is compared byte for
    // byte.
    const QByteArray tune = extractedFile({"sound_configurations", "audios"}, "user_signs_up.wav");
    ASSERT_FALSE(tune.isEmpty());
    ASSERT_TRUE(hearUntil([&] { return QApplication::focusWidget() && focusedElement().name == "Success"; }));
    EXPECT_TRUE(accessibleNamesWithin(application.navigator().topWidget()).contains("User Registered Successfully"));
    EXPECT_TRUE(played(tune));
    const auto registrations = server.requests("POST", "users");
    ASSERT_EQ(registrations.size(), 1U);
    const auto registered = nlohmann::json::parse(registrations[0].body)["user"];
    EXPECT_EQ(registered["username"], "neha07");
    EXPECT_EQ(registered["password"], "Secr3t!!xx");
    EXPECT_EQ(registered["mobile"], "9876543210");
    EXPECT_EQ(registered["gender"], "Female");
    EXPECT_EQ(registered["state"], "Goa (GA)");
    EXPECT_EQ(registered["dob"], "15/Mar/1995");
    ASSERT_TRUE(tabTo("Okay"));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntilFocusedOn("*Username with star"));
    EXPECT_EQ(application.navigator().routeNames().size(), 1);
    // After two seconds the player that played only the tune must have been released.
    runFor(2000);
    for (const auto& player : players.players()) {
        if (player->playedBytes() == std::vector{tune}) {
            EXPECT_EQ(player->state(), PlayerState::released);
        }
    }

    // Logs in with the new account; the lesson list then shows the registered name.
    type("neha07");
    press(Qt::Key_Down);
    type("Secr3t!!xx");
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return lessonListShowingRows(application); }));
    LessonListScreen& lessons = *lessonListShowingRows(application);
    EXPECT_EQ(lessons.controller().userName.value(), "Neha Patil");

    chooseFromMoreOptions("Edit Profile");
    ASSERT_TRUE(runUntilFocusedOn("Edit Profile Screen"));
    ASSERT_TRUE(downTo("*Name with star"));
    // Ctrl+A selects the current name so the typed text replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    type("Neha Joshi");
    ASSERT_TRUE(downTo("UPDATE"));
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntilFocusedOn("Profile updated successfully"));
    ASSERT_TRUE(tabTo("Okay"));
    press(Qt::Key_Return);

    // The update returns to the same lesson list screen, not a new one, and its user name follows
    // the update.
    ASSERT_TRUE(runUntil([&] { return application.navigator().topWidget() == &lessons; }));
    const auto updates = server.requests("PUT", "user");
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(nlohmann::json::parse(updates[0].body)["user"]["name"], "Neha Joshi");
    EXPECT_EQ(lessons.controller().userName.value(), "Neha Joshi");
}

}  // namespace
