/*
 * Checks how a screen reader meets the account forms. The fixture's context, navigator and
 * scheduler come from AccountFormTest. Each form is pushed from its route builder, its deferred
 * work is run, its focus or drop-downs are read through QAccessible, and then it is popped. The
 * navigator returns to the same base before the next form is built.
 */
#include "home/presentation/view/account_screens/account_screen_routes.h"

#include "app/home/presentation/logic/other_controller/account_form_fixture.h"
#include "home/data/datasource/local_sf_storage.h"

#include <QComboBox>

#include <nlohmann/json.hpp>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

using AccountScreensTest = AccountFormTest;

// A screen reader opening each form hears its title first, from a read-only text element.
TEST_F(AccountScreensTest, EachFormOpensFocusedOnItsReadOnlyTitle)
{
    // A user session is stored before any form is built, from the sample user wrapped as
    // {"data":{"user":...}}. The profile and password forms open with that user in storage.
    LocalSfStorage().createUserSession(nlohmann::ordered_json::parse(R"({"data":{"user":)" + fake::sampleUserJson() + "}}"));
    // Each entry pairs the title the form must focus with a builder. The lambdas capture the
    // fixture by reference, so each route is built only when the loop reaches it.
    const std::pair<QString, std::function<Route()>> screens[] = {
        {"Sign Up Screen 1", [&] { return signUpScreen1Route(context); }},
        {"Sign Up Screen 2", [&] { return signUpScreen2Route(context, UserDetailsEntity{.userType = "Individual"}); }},
        {"Edit Profile Screen", [&] { return editProfileScreenRoute(context); }},
        {"Forgot Password Screen", [&] { return forgotPinScreenRoute(context); }},
        {"Change Password Screen", [&] { return changePasswordScreenRoute(context); }},
    };
    for (const auto& [title, route] : screens) {
        SCOPED_TRACE(title.toStdString());
        navigator.push(route());
        // Pending scheduled work runs before focus is read, so a focus the form sets after it is
        // built has landed.
        scheduler.runPending();
        // The title must be read-only editable text, named exactly as the entry's label, and
        // focused.
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, title, true}));
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->state().readOnly);
        // Popping back to the base page keeps every form pushed at the same stack depth.
        navigator.pop();
    }
}

// A screen reader names each profile drop-down by its label and reads what it shows as its value.
TEST_F(AccountScreensTest, TheProfileDropDownsAreNamedByTheirLabelsWithTheirValueApart)
{
    // The expected strings follow the order findChildren returns the combo boxes in. The second
    // form's four boxes must appear as date, month, year, then state.
    const std::pair<std::function<Route()>, QStringList> screens[] = {
        {[&] { return signUpScreen1Route(context); }, {"*Gender: Select"}},
        {[&] { return signUpScreen2Route(context, UserDetailsEntity{.userType = "Individual"}); },
         {"Date: Date", "Month: Month", "Year: Year", "*State: Select"}},
    };
    for (const auto& [route, expected] : screens) {
        navigator.push(route());
        scheduler.runPending();
        QStringList told;
        for (auto* box : navigator.topWidget()->findChildren<QComboBox*>()) {
            QAccessibleInterface* element = QAccessible::queryAccessibleInterface(box);
            // Each entry is built as name plus ": " plus value. "*Gender: Select" means the box is
            // named "*Gender" and shows "Select", so the label and the choice stay apart.
            told << element->text(QAccessible::Name) + ": " + element->text(QAccessible::Value);
        }
        EXPECT_EQ(told, expected);
        navigator.pop();
    }
}

}  // namespace
