/*
 * Drives the change-password, forgot-PIN, birth-date and edit-profile logic against the fake
 * server. Each test fills the controller's fields, triggers its action and settles until an alert
 * or state appears. It then checks the recorded request bodies, the alert stack and the remaining
 * routes. The edit-profile fixture first stores a user session on the device, then pushes an
 * "EditProfile" page and builds the controller with a login route and a change-password route, so
 * its closing and redirects show in the route names.
 */
#include "account_form_fixture.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/presentation/logic/other_controller/birth_date_parts.h"
#include "home/presentation/logic/other_controller/change_password_controller.h"
#include "home/presentation/logic/other_controller/edit_profile_screen_controller.h"
#include "home/presentation/logic/other_controller/forgot_pin_screen_controller.h"
#include "home/presentation/logic/other_controller/sign_up_screen_controller.h"
#include "home/presentation/logic/parent_controllers/user_data_update_controller.h"

#include <QProgressBar>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

using AccountFormsTest = AccountFormTest;

TEST_F(AccountFormsTest, ChangePasswordSendsTheTrimmedPasswordAndEndsAtLogin)
{
    LogCapture log;
    ChangePasswordController controller(context, repository);
    // Only this field carries spaces, yet the request must hold "abcdefgh" and the change still
    // succeeds.
    controller.passwordController.set("  abcdefgh  ");
    controller.confirmPasswordController.set("abcdefgh");
    controller.changePassword();
    ASSERT_TRUE(settle([&] { return topAlert() == "Password Changed Successfully"; }));

    const auto changes = server.requests("PUT", "user/change_password");
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(nlohmann::json::parse(changes[0].body)["user"]["password"], "abcdefgh");
    // The success message sits above a second alert, so two dialogs are open when Okay is pressed.
    EXPECT_EQ(openAlerts(), (QStringList{"Password changed", "Password Changed Successfully"}));
    pressOkay();
    // One Okay leaves only the login screen.
    EXPECT_TRUE(onlyLoginLeft());
    // The password must not reach the log.
    EXPECT_FALSE(log.allLines().join('\n').contains("abcdefgh"));
}

TEST_F(AccountFormsTest, ARefusedPasswordChangeKeepsTheFields)
{
    // The next change request answers 422, and the alert shows the server's own message.
    server.enqueueAnswer("PUT", "user/change_password", {422, R"({"message":"Password is too weak"})"});
    ChangePasswordController controller(context, repository);
    controller.passwordController.set("abcdefgh");
    controller.confirmPasswordController.set("abcdefgh");
    controller.changePassword();
    // Waits until the request is over and exactly one dialog sits on the form page.
    ASSERT_TRUE(settle([&] { return !controller.changePasswordState.value().busy && navigator.depth() == 2; }));
    EXPECT_EQ(openAlerts(), QStringList{"Password is too weak"});
    // Both fields keep what was typed after a refusal.
    EXPECT_EQ(controller.passwordController.value(), "abcdefgh");
    EXPECT_EQ(controller.confirmPasswordController.value(), "abcdefgh");
}

TEST_F(AccountFormsTest, ForgotPinWithBlanksOnlySendsNothingAndANameGetsTheServersMessage)
{
    ForgotPinScreenController controller(context, repository);
    std::vector<FormFields> focus;
    const Subscription watching = controller.onFocusRequested([&](FormFields field) { focus.push_back(field); });
    controller.userNameController.set("   ");
    // A name made only of spaces is refused at once, with no request sent and no settling needed.
    controller.submit();
    EXPECT_EQ(topAlert(), "User name should not be empty");
    pressOkay();
    // Closing the validation alert asks for focus on the user-name field.
    EXPECT_EQ(focus, std::vector{FormFields::userName});

    controller.userNameController.set(" asha01 ");
    controller.submit();
    ASSERT_TRUE(settle([&] { return navigator.depth() == 2; }));
    const auto requests = server.requests("POST", "sessions/forgot_password");
    ASSERT_EQ(requests.size(), 1U);
    // The name goes out trimmed.
    EXPECT_EQ(nlohmann::json::parse(requests[0].body)["username"], "asha01");
    EXPECT_EQ(topAlert(), "A new PIN has been sent");
    pressOkay();
    EXPECT_TRUE(onlyLoginLeft());
}

TEST_F(AccountFormsTest, BirthDatesOutOfRangeShowThePlaceholders)
{
    // A date with "T" or a space before the time parses. The all-zero date, text that is not a
    // date and the empty string give default-constructed parts. A month of 13 and a day of 32 fall
    // back to the "Date" and "Month" placeholders while the year is kept.
    const struct {
        QString stored;
        BirthDateParts parts;
    } cases[] = {
        {"1990-05-07T00:00:00.000Z", {"07", "May", "1990"}},
        {"1965-12-31 00:00:00.000Z", {"31", "Dec", "1965"}},
        {"0000-00-00T00:00:00.000Z", {}},
        {"2001-13-32", {"Date", "Month", "2001"}},
        {"not a date", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(birthDateParts(c.stored), c.parts) << c.stored.toStdString();
}

class EditProfileScreenControllerTest : public AccountFormTest {
protected:
    void storeUser(const std::string& user)
    {
        // Wraps the user object as {"data":{"user":…}}, the shape createUserSession is given here.
        LocalSfStorage().createUserSession(nlohmann::ordered_json::parse(R"({"data":{"user":)" + user + "}}"));
    }
    EditProfileScreenController& open()
    {
        navigator.push(Route::page("EditProfile", [] { return namedPage("EditProfile"); }));
        // The first factory builds the login screen, which the last tests show is all that remains
        // without a stored user. The second builds a ChangePassword page.
        controller = std::make_unique<EditProfileScreenController>(
            context, repository, record,
            EditProfileRoutes{[] { return SessionScreens::loginScreen(false); },
                              [] { return Route::page("ChangePassword", [] { return namedPage("ChangePassword"); }); }});
        // init reads the stored user into the form's fields.
        controller->init();
        return *controller;
    }
    // Joins the top widget's accessible names with "|", so one string shows the dialog's title and
    // its text.
    QString progressDialog() const { return accessibleNamesWithin(navigator.topWidget()).join('|'); }

    // Members are destroyed in reverse order, so the controller goes before the record it is
    // given.
    UserDataUpdateController record{repository};
    std::unique_ptr<EditProfileScreenController> controller;
};

TEST_F(EditProfileScreenControllerTest, TheStoredUserFillsTheFormAndAnEmptyMobileIsSentEmpty)
{
    storeUser(fake::sampleUserJson());
    int notifications = 0;
    const Subscription watching = record.addListener([&] { ++notifications; });
    EditProfileScreenController& form = open();
    // The sample user's birth date fills the three pickers as day "03", month "Feb" and year
    // "2001".
    EXPECT_EQ(form.selectedDate.value(), "03");
    EXPECT_EQ(form.selectedMonth.value(), "Feb");
    EXPECT_EQ(form.selectedYear.value(), "2001");
    EXPECT_TRUE(form.isIndividualUser());

    form.mobileController.set("");
    form.onUpdate();
    // The progress dialog and the disabled button both appear right after onUpdate, before any
    // answer arrives.
    EXPECT_EQ(progressDialog(), "Loading|Sending data to the server...");
    EXPECT_FALSE(form.updateEnabled.value());
    ASSERT_TRUE(settle([&] { return form.updateEnabled.value(); }));
    const auto updates = server.requests("PUT", "user");
    ASSERT_EQ(updates.size(), 1U);
    // An empty mobile is sent as an empty string rather than left out.
    EXPECT_EQ(nlohmann::json::parse(updates[0].body)["user"]["mobile"], "");
    // The birth date is sent as day/month abbreviation/year.
    EXPECT_EQ(nlohmann::json::parse(updates[0].body)["user"]["dob"], "03/Feb/2001");
    EXPECT_EQ(progressDialog(), "Profile updated successfully|Okay");
    // The record's listener runs once for a successful update.
    EXPECT_EQ(notifications, 1);
    pressOkay();
    // Okay closes both the dialog and the EditProfile page.
    EXPECT_EQ(navigator.routeNames(), QStringList{"form"});  // the dialog and the screen closed
}

TEST_F(EditProfileScreenControllerTest, ARefusedUpdateCanBeClosedAndTheNextStartsWithTheSendingText)
{
    storeUser(fake::sampleUserJson());
    // The next profile update answers 500.
    server.enqueueAnswer("PUT", "user", {500, R"({"message":"down"})"});
    EditProfileScreenController& form = open();
    form.onUpdate();
    ASSERT_TRUE(settle([&] { return form.updateEnabled.value(); }));
    const QString failure =
        "Something went wrong, error occurred while updating user on the server., now updating profile in the local db...";
    // A failure text replaces the progress text, and the progress bar is gone.
    EXPECT_EQ(progressDialog(), failure + "|Okay");
    EXPECT_EQ(navigator.topWidget()->findChild<QProgressBar*>(), nullptr);
    pressOkay();
    // Okay closes only the dialog, and the form stays open.
    EXPECT_EQ(navigator.routeNames(), (QStringList{"form", "EditProfile"}));

    form.onUpdate();
    // A later attempt starts with the sending text again, not the last failure.
    EXPECT_EQ(progressDialog(), "Loading|Sending data to the server...");
    ASSERT_TRUE(settle([&] { return form.updateEnabled.value(); }));
}

TEST_F(EditProfileScreenControllerTest, AnInstituteWithTheZeroDateSeesPlaceholdersAndNoPasswordChange)
{
    // An institute user whose birth date is the all-zero date.
    storeUser(R"json({"id":9,"name":"School","email":"s@example.org","mobile":"","gender":"male","state":"Goa (GA)",)json"
              R"json("dob":"0000-00-00T00:00:00.000Z","user_type":"INSTITUTE","topics":[]})json");
    EditProfileScreenController& form = open();
    EXPECT_FALSE(form.isIndividualUser());
    // The zero date leaves the year picker on its "Year" placeholder, while the gender is taken as
    // stored.
    EXPECT_EQ(form.selectedYear.value(), "Year");
    EXPECT_EQ(form.selectedGender.value(), "male");
    // Opening adds no route, so the stack keeps just the form and EditProfile pages.
    EXPECT_EQ(navigator.routeNames(), (QStringList{"form", "EditProfile"}));
}

TEST_F(EditProfileScreenControllerTest, NeitherSignUpNorAProfileUpdateLogsTheLearnersPersonalData)
{
    LogCapture log;
    // The sample learner signs up anew under another user name, then updates the stored profile.
    SignUpScreenController signUp{context, repository, {}};
    signUp.userNameController.set("learner07");
    signUp.passwordController.set("Secr3t!!xx");
    signUp.confirmPasswordController.set("Secr3t!!xx");
    signUp.selectedDate.set("03");
    signUp.selectedMonth.set("Feb");
    signUp.selectedYear.set("2001");
    signUp.selectedState.set("Goa (GA)");
    signUp.signUp({.userType = "Individual", .name = "Asha", .mobile = "9000000000", .email = "asha@example.org",
                   .gender = "Female"});
    ASSERT_TRUE(settle([&] { return topAlert() == "User Registered Successfully"; }));
    pressOkay();

    storeUser(fake::sampleUserJson());
    EditProfileScreenController& form = open();
    form.onUpdate();
    ASSERT_TRUE(settle([&] { return form.updateEnabled.value(); }));
    EXPECT_EQ(progressDialog(), "Profile updated successfully|Okay");

    // Requires some log lines, so the loop below has something to check.
    ASSERT_FALSE(log.allLines().isEmpty());
    for (const QString& line : log.allLines()) {
        // Both the stored ISO birth date and the day/month/year form that is sent are checked.
        for (const char* personal : {"Asha", "9000000000", "asha@example.org", "2001-02-03", "03/Feb/2001"})
            EXPECT_FALSE(line.contains(QLatin1String(personal))) << line.toStdString();
    }
}

TEST_F(EditProfileScreenControllerTest, WithoutAStoredUserTheLoginScreenIsTheOnlyScreen)
{
    // No user is stored, so init leaves the login screen as the only route.
    open();
    EXPECT_TRUE(onlyLoginLeft());
}

TEST_F(EditProfileScreenControllerTest, TheUserRecordNotifiesWithoutASession)
{
    int notifications = 0;
    const Subscription watching = record.addListener([&] { ++notifications; });
    // Fetching with no session still notifies listeners once and leaves no current user.
    record.fetchUserData();
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(record.currentUser(), std::nullopt);
}

}  // namespace
