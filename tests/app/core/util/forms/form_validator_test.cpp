/*
 * Tests drive FormValidator over a real StackNavigator holding the list page with a form page
 * above it, so depth 2 means no alert and depth 3 means one alert on top. Field validators take an
 * answer callback. A pass answers true at once; a failure opens an "Alert" dialog and answers
 * false either at once or only when Okay is pressed. Form checks visit fields in order, stop at
 * the first failure with a single alert, and report the failing FormFields value, or none. The
 * last tests pin the dialog's focus and dismissal, the route to the login screen, and that a check
 * whose form or owner is gone never answers.
 */
#include "core/util/forms/form_validator.h"

#include "core/util/routing/navigation_service.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_stores.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Several rows expect this message for both 7 and 21 characters, as well as for texts with line
// breaks.
const QString tooShort = "The password must be at least 8 characters long. Please choose your password accordingly.";

class FormValidatorTest : public ::testing::Test {
protected:
    FormValidatorTest()
    {
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
        // The form page has an empty title; every alert is pushed above it as a third route.
        navigator.push(Route::page("", [] { return std::make_unique<QLabel>("form"); }));
    }

    // The message of the alert over the form; empty when none is open.
    QString openAlert() const
    {
        // Below depth 3 only the list and form exist, so an empty result means no alert is open.
        if (navigator.depth() < 3)
            return {};
        // The names run title, message, Okay, as the dialog test checks, so index 1 is the
        // message. value() gives an empty string for a missing index instead of failing.
        return accessibleNamesWithin(navigator.topWidget()).value(1);
    }
    QString openAlertTitle() const { return accessibleNamesWithin(navigator.topWidget()).value(0); }

    // Only the top widget is searched, so an Okay on a covered screen is never clicked; finding
    // none records a failure rather than passing quietly.
    void pressOkay()
    {
        for (auto* button : navigator.topWidget()->findChildren<QPushButton*>()) {
            if (button->text() == "Okay") {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no Okay on top";
    }

    // The validator is declared last, so it is built after the context it uses and destroyed
    // first.
    FakeStores stores;
    FontColorThemeController theme;
    PlatformServices services;
    QWidget root;
    StackNavigator navigator{root};
    ScreenContext context{services, navigator, theme};
    FormValidator validator{context};
};

using Validate = std::function<void(FormValidator&, const QString&, FormValidator::Answer)>;

// Every table row sits behind the same Validate signature. answersAtOnce tells validators that
// answer false when the alert opens from those that answer only on Okay.
struct FieldRule {
    const char* validator;
    Validate validate;
    bool answersAtOnce;
    // The text tested and the alert it gives; an empty alert: the text passes.
    std::vector<std::pair<QString, QString>> cases;
};

// The member pointer is captured by value, and the answer callback is moved into the call.
Validate bind(void (FormValidator::*validator)(const QString&, FormValidator::Answer))
{
    return [validator](FormValidator& form, const QString& text, FormValidator::Answer answer) {
        (form.*validator)(text, std::move(answer));
    };
}

// Each character in the list is placed inside an otherwise valid name, giving one row per
// character, and every row must fail with the same alert.
std::vector<std::pair<QString, QString>> everyNameSignFails()
{
    std::vector<std::pair<QString, QString>> cases;
    for (const QChar sign : QStringLiteral("!@#<>?\":_`~;[]\\|=+)(*&^%-0123456789"))
        cases.push_back({QStringLiteral("Ani") + sign + QStringLiteral("ta"), "Please enter valid name"});
    return cases;
}

// Each row runs on the same validator with a fresh answer list. A pass must give no alert and
// exactly one true. A failure must show "Alert" and, after Okay, exactly one false, with depth
// back at 2.
TEST_F(FormValidatorTest, EachFieldPassesOrShowsItsOneAlertAndAnswersWhenItShould)
{
    // A blank user name and blank details pass, so emptiness is tested without trimming. Length is
    // counted in UTF-16 units: four emoji are eight units and pass, three are six and fail. Mobile
    // numbers pass with ten digits, "+91" and ten digits, or "0" and twelve; other digit scripts
    // fail. Gender fails only on "Select" or empty, so lowercase "select" passes. Names refuse
    // only the listed signs and the digits 0 to 9.
    std::vector<FieldRule> rules{
        {"user name", bind(&FormValidator::uniqueNameValidator), false,
         {{"", "User name should not be empty"}, {" ", ""}, {"anita01", ""}}},
        {"password", bind(&FormValidator::uniquePinValidator), false,
         {{"", "password should not be empty"},
          {"abcdefg", tooShort},
          {"abcdefgh", ""},
          {QString(20, 'p'), ""},
          {QString(21, 'p'), tooShort},
          {"abcd efg", ""},
          {"abcdefgh\n", tooShort},          // a final line break is not the end
          {"abc\rdefgh", tooShort},
          {QString::fromUtf8("abcdefg\u2028"), tooShort},
          {QString::fromUtf8("😀😀😀😀"), ""},  // eight UTF-16 units
          {QString::fromUtf8("😀😀😀"), tooShort}}},
        {"confirmation", [](FormValidator& form, const QString& text, FormValidator::Answer answer) {
             // The confirmation is compared with "abcdefgh" exactly: a changed case or a trailing
             // space fails.
             form.confirmPinValidator(text, "abcdefgh", std::move(answer));
         }, false,
         {{"", "Confirm password should not be empty"},
          {"abcdefgH", "password and confirm password should be same"},
          {"abcdefgh ", "password and confirm password should be same"},
          {"abcdefgh", ""}}},
        {"name", bind(&FormValidator::nameValidator), false, everyNameSignFails()},
        {"name", bind(&FormValidator::nameValidator), false,
         {{"", "Please enter your name"},
          {"Dr. O'Brien, Jr", ""},
          {QString::fromUtf8("अनिता शर्मा"), ""},
          {"a$b{c}/d", ""},
          {QString::fromUtf8("अनिता१"), ""}}},  // only the digits 0 to 9 are refused
        {"mobile", bind(&FormValidator::mobileNumberValidator), false,
         {{"", "Please enter your mobile number"},
          {"9876543210", ""},
          {"987654321", "Please enter valid mobile number"},
          {"+912345678901", ""},
          {"0998765432101", ""},
          {"1234567890123", "Please enter valid mobile number"},
          {"98765 43210", "Please enter valid mobile number"},
          {"+9876543210", "Please enter valid mobile number"},  // "+9" and nine digits
          {"+19876543210", "Please enter valid mobile number"},
          {"9876543210\n", "Please enter valid mobile number"},
          {QString::fromUtf8("९८७६५४३२१०"), "Please enter valid mobile number"}}},
        {"e-mail", bind(&FormValidator::emailValidator), false,
         {{"", "Please enter your email"},
          {"learner@example.com", ""},
          {"First.Last@Sub.Example.CO", ""},
          {"learner@[192.168.0.1]", ""},
          {"\"odd name\"@example.com", ""},
          {QString::fromUtf8("शिक्षक@example.com"), ""},
          {"learner@example", "Please enter valid email id"},
          {"learner@example.c", "Please enter valid email id"},
          {"a..b@example.com", "Please enter valid email id"},
          {"lear[ner@example.com", "Please enter valid email id"},
          {"learner @example.com", "Please enter valid email id"},
          {QString::fromUtf8("learner\u00a0x@example.com"), "Please enter valid email id"},
          {QString::fromUtf8("learner\u3000x@example.com"), "Please enter valid email id"},
          {"\"a\nb\"@example.com", "Please enter valid email id"},
          {"learner@exam_ple.com", "Please enter valid email id"},
          {"learner@example.com\n", "Please enter valid email id"}}},
        {"gender", bind(&FormValidator::genderValidator), true,
         {{"Select", "Please select gender"}, {"", "Please select gender"}, {"select", ""}, {"Female", ""}}},
        {"date", bind(&FormValidator::dateValidator), true,
         {{"Date", "Please select birth date"}, {"", "Please select birth date"}, {"07", ""}}},
        {"month", bind(&FormValidator::monthValidator), true,
         {{"Month", "Please select birth month"}, {"", "Please select birth month"}, {"Jan", ""}}},
        {"year", bind(&FormValidator::yearValidator), true,
         {{"Year", "Please select birth year"}, {"", "Please select birth year"}, {"2001", ""}}},
        {"state", bind(&FormValidator::stateValidator), true,
         {{"Select", "Please select state"}, {"", "Please select state"}, {"Goa (GA)", ""}}},
        {"reason", bind(&FormValidator::reasonTypeValidator), false,
         {{"Select", "Please select your reason"}, {"", "Please select your reason"}, {"Lesson related issue", ""}}},
        {"lesson", bind(&FormValidator::lessonTypeValidator), false,
         {{"Select", "Please select lesson"}, {"", "Please select lesson"}, {"1. Home row", ""}}},
        {"details", bind(&FormValidator::reasonDetailsValidator), false,
         {{"", "Please enter your complaint details"}, {" ", ""}}},
    };

    for (const FieldRule& rule : rules) {
        for (const auto& [text, alert] : rule.cases) {
            SCOPED_TRACE(std::string(rule.validator) + ": \"" + text.toStdString() + "\"");
            std::vector<bool> answers;
            rule.validate(validator, text, [&](bool passed) { answers.push_back(passed); });
            EXPECT_EQ(openAlert(), alert);
            if (alert.isEmpty()) {
                EXPECT_EQ(answers, std::vector<bool>{true});
                continue;
            }
            EXPECT_EQ(openAlertTitle(), "Alert");
            // A validator that answers at once has given its false before Okay; the others have
            // given nothing yet.
            EXPECT_EQ(answers, rule.answersAtOnce ? std::vector<bool>{false} : std::vector<bool>{});
            pressOkay();
            // For validators that answer at once, this also shows that Okay does not answer a
            // second time.
            EXPECT_EQ(answers, std::vector<bool>{false});
            EXPECT_EQ(navigator.depth(), 2);
        }
    }
}

// field is the single value the check must report, FormFields::none for a valid form.
struct FormCase {
    const char* what;
    std::function<void(FormValidator&, FormValidator::Check)> check;
    FormFields field;
    QString alert;  // empty for none
};

TEST_F(FormValidatorTest, FormChecksStopAtTheFirstFailingFieldWithOneAlert)
{
    const QString good = "abcdefgh";
    // Order examples: sign-up 1 reports the name before the e-mail, and any user type passes. Edit
    // profile checks the date before the gender. A support request asks for a lesson only for
    // "Lesson related issue"; the double-spaced "App  related issue" skips the lesson and fails on
    // the empty details.
    const std::vector<FormCase> cases{
        {"login, both empty", [](FormValidator& f, auto c) { f.validateLoginData("", "", c); }, FormFields::userName,
         "User name should not be empty"},
        {"login, short password", [](FormValidator& f, auto c) { f.validateLoginData("anita", "abcdefg", c); },
         FormFields::uniquePin, tooShort},
        {"login, valid", [&](FormValidator& f, auto c) { f.validateLoginData("anita", good, c); }, FormFields::none, ""},
        {"sign-up 1, bad name before bad e-mail",
         [](FormValidator& f, auto c) { f.validateSignUpScreen1Data("", "Anita_1", "x", "Select", c); },
         FormFields::name, "Please enter valid name"},
        {"sign-up 1, bad e-mail",
         [](FormValidator& f, auto c) { f.validateSignUpScreen1Data("", "Anita", "x", "Select", c); },
         FormFields::email, "Please enter valid email id"},
        {"sign-up 1, no gender",
         [](FormValidator& f, auto c) { f.validateSignUpScreen1Data("", "Anita", "a@b.co", "Select", c); },
         FormFields::userGender, "Please select gender"},
        {"sign-up 1, valid, any user type",
         [](FormValidator& f, auto c) { f.validateSignUpScreen1Data("??", "Anita", "a@b.co", "Female", c); },
         FormFields::none, ""},
        {"sign-up 2, confirmation differs",
         [&](FormValidator& f, auto c) {
             // The confirmation differs only in case, and that failure is reported before the
             // missing date.
             f.validateSignUpScreen2Data("anita", good, "ABCDEFGH", "Individual", "Date", "Month", "Year", "Select", c);
         },
         FormFields::confirmPin, "password and confirm password should be same"},
        {"sign-up 2, individual without a date",
         [&](FormValidator& f, auto c) {
             f.validateSignUpScreen2Data("anita", good, good, "Individual", "Date", "Month", "Year", "Select", c);
         },
         FormFields::date, "Please select birth date"},
        {"sign-up 2, individual without a month",
         [&](FormValidator& f, auto c) {
             // Lowercase "individual" is still treated as an individual: the date passes and the
             // month is required.
             f.validateSignUpScreen2Data("anita", good, good, "individual", "07", "Month", "Year", "Select", c);
         },
         FormFields::month, "Please select birth month"},
        {"sign-up 2, individual without a year",
         [&](FormValidator& f, auto c) {
             f.validateSignUpScreen2Data("anita", good, good, "Individual", "07", "Jan", "Year", "Select", c);
         },
         FormFields::year, "Please select birth year"},
        {"sign-up 2, an institute skips the birth date",
         [&](FormValidator& f, auto c) {
             // The padded, mixed-case "  InStItUtE " still matches an institute, so date, month
             // and year are skipped and the state is reported.
             f.validateSignUpScreen2Data("school", good, good, "  InStItUtE ", "Date", "Month", "Year", "Select", c);
         },
         FormFields::state, "Please select state"},
        {"sign-up 2, an institute, valid",
         [&](FormValidator& f, auto c) {
             f.validateSignUpScreen2Data("school", good, good, "INSTITUTE", "Date", "Month", "Year", "Goa (GA)", c);
         },
         FormFields::none, ""},
        {"edit profile, bad mobile",
         [](FormValidator& f, auto c) {
             f.validateEditProfileScreenData("Anita", "12345", "Date", "Month", "Year", "Select", "Select", c);
         },
         FormFields::mobile, "Please enter valid mobile number"},
        {"edit profile, the date before the gender",
         [](FormValidator& f, auto c) {
             f.validateEditProfileScreenData("Anita", "9876543210", "Date", "Jan", "2001", "Select", "Select", c);
         },
         FormFields::date, "Please select birth date"},
        {"edit profile, the gender after the year",
         [](FormValidator& f, auto c) {
             // With a complete date, the check goes on past the year and stops at the gender.
             f.validateEditProfileScreenData("Anita", "9876543210", "07", "Jan", "2001", "Select", "Select", c);
         },
         FormFields::userGender, "Please select gender"},
        {"edit profile, valid",
         [](FormValidator& f, auto c) {
             f.validateEditProfileScreenData("Anita", "9876543210", "07", "Jan", "2001", "Female", "Goa (GA)", c);
         },
         FormFields::none, ""},
        {"forgot PIN, empty", [](FormValidator& f, auto c) { f.validateForgotPinScreenData("", c); },
         FormFields::userName, "User name should not be empty"},
        {"change password, empty", [](FormValidator& f, auto c) { f.validateChangePasswordData("", "", c); },
         FormFields::uniquePin, "password should not be empty"},
        {"change password, differing case",
         [](FormValidator& f, auto c) { f.validateChangePasswordData("abcdefgh", "abcdefgH", c); },
         FormFields::confirmPin, "password and confirm password should be same"},
        {"support request, no reason",
         [](FormValidator& f, auto c) { f.validateContactDovrelData("Select", "Select", "", c); },
         FormFields::reasonType, "Please select your reason"},
        {"support request, a lesson issue without a lesson",
         [](FormValidator& f, auto c) { f.validateContactDovrelData("Lesson related issue", "Select", "", c); },
         FormFields::lessonType, "Please select lesson"},
        {"support request, another issue ignores the lesson",
         [](FormValidator& f, auto c) { f.validateContactDovrelData("App  related issue", "Select", "", c); },
         FormFields::reasonDetailsText, "Please enter your complaint details"},
        {"support request, valid",
         [](FormValidator& f, auto c) { f.validateContactDovrelData("Lesson related issue", "2. Keys", "Stuck", c); },
         FormFields::none, ""},
    };

    // Each case reuses the validator, so every alert must be closed before the next case.
    for (const FormCase& form : cases) {
        SCOPED_TRACE(form.what);
        std::vector<FormFields> results;
        form.check(validator, [&](FormFields field) { results.push_back(field); });
        EXPECT_EQ(openAlert(), form.alert);
        if (!form.alert.isEmpty()) {
            pressOkay();
            // If a later failing field had opened its own alert after Okay, depth would be 3 here.
            EXPECT_EQ(navigator.depth(), 2) << "a second alert";
        }
        // Exactly one result is required, which also proves the check answers once and does not
        // carry on after the first failure.
        EXPECT_EQ(results, std::vector<FormFields>{form.field});
    }
}

TEST_F(FormValidatorTest, AlertOpensOnItsTitleAndOkayOrEscapeClosesItButNoClickOutside)
{
    // The first argument picks the title: true gives "Success", false gives "Alert". Each pass
    // also picks its way of closing, Escape for the first and Okay for the second.
    for (const bool byEscape : {true, false}) {
        const QString title = byEscape ? "Success" : "Alert";
        std::vector<bool> closed;
        validator.showDialogBox(byEscape, "Profile updated", false, [&](bool okay) { closed.push_back(okay); });
        // Focus lands on the title, which screen readers read as focused editable text, so the
        // title is heard first.
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, title, true}));
        EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()), QStringList({title, "Profile updated", "Okay"}));

        // A click near the top-left corner of the top widget must neither close the alert nor
        // answer.
        QTest::mouseClick(navigator.topWidget(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(navigator.depth(), 3);
        EXPECT_TRUE(closed.empty());

        if (byEscape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            pressOkay();
        EXPECT_EQ(navigator.depth(), 2);
        EXPECT_EQ(closed, std::vector<bool>{true});
    }
}

// With the third argument true, Okay replaces the whole stack with the screen from the login
// builder, called with false, instead of popping back to the form.
TEST_F(FormValidatorTest, OkayWithTheWayToLoginLeavesTheLoginScreenAlone)
{
    std::vector<bool> flags;
    // The builder captures flags by reference, so it is cleared right after Okay, before flags
    // goes out of scope and before later tests use the builder.
    SessionScreens::setLoginScreenBuilder([&](bool fromSplash) {
        flags.push_back(fromSplash);
        auto screen = std::make_unique<QLabel>("login");
        screen->setObjectName("login");
        return screen;
    });
    std::vector<bool> closed;
    validator.showDialogBox(true, "Password changed", true, [&](bool okay) { closed.push_back(okay); });
    pressOkay();
    SessionScreens::setLoginScreenBuilder({});

    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.topWidget()->objectName(), "login");
    EXPECT_EQ(flags, std::vector<bool>{false});
    EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(FormValidatorTest, ACheckWhoseFormWentAwayNeverAnswers)
{
    // Other code replaces the form while its alert is open: the check ends there, and no
    // later field's alert appears over the new screen.
    std::vector<FormFields> results;
    validator.validateChangePasswordData("", "", [&](FormFields field) { results.push_back(field); });
    ASSERT_EQ(openAlert(), "password should not be empty");
    // Replacing the stack removes both the form and its alert; results staying empty shows that
    // the alert's end did not answer.
    navigator.pushAsOnlyRoute(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(navigator.depth(), 1);

    // The owner goes while its alert is open: "Okay" still closes the alert, and nothing answers.
    navigator.push(Route::page("", [] { return std::make_unique<QLabel>("form"); }));
    // A second validator on the same context owns the next check, so it can be destroyed while its
    // alert is open.
    auto owner = std::make_unique<FormValidator>(context);
    owner->validateLoginData("anita", "short", [&](FormFields field) { results.push_back(field); });
    ASSERT_EQ(openAlert(), tooShort);
    owner.reset();
    // Okay must close the alert without reaching the destroyed validator's callback.
    pressOkay();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(navigator.depth(), 2);
}

}  // namespace
