/*
 * Types the fake server's sample account into the login screen and checks that it reaches the
 * lesson list. It also checks that exactly one login request was sent and that user id 7 is stored
 * locally as the active user.
 */
#include "application_end_to_end.h"
#include "home/data/datasource/local_sf_storage.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

using LoginScreenEndToEndTest = ApplicationEndToEndTest;

TEST_F(LoginScreenEndToEndTest, TheSampleAccountTypedOnTheLoginScreenReachesTheLessonList)
{
    Application application(services, root);
    scheduler.runPending();
    scheduler.advance(1000);  // the splash waits a second without a course
    ASSERT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "*Username with star", true}));

    // Down, not Tab, moves focus from the username field to the password field.
    type(fake::sampleAccount.userName);
    press(Qt::Key_Down);
    ASSERT_EQ(focusedElement().name, "*Password with star");
    type(fake::sampleAccount.password);
    press(Qt::Key_Return);

    // Only one route remains here, with no course dialog above the list.
    ASSERT_TRUE(waitUntil([&] { return application.navigator().routeNames() == QStringList{"Lesson list screen"}; }));
    EXPECT_EQ(server.requests("POST", "sessions/login").size(), 1U);
    EXPECT_EQ(LocalSfStorage().fetchCurrentActiveUserId(), 7);
}

}  // namespace
