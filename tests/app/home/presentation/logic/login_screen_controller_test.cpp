/*
 * Tests LoginScreenController against the shared fake server, fake stores, a virtual scheduler,
 * fake speech and URL opener, and a real StackNavigator over a shown root widget. Each test fills
 * the two field controllers and presses Login through onLoginPressed. It then runs the event loop
 * until the callback comes. The checks read the server's recorded requests, the alert on top of
 * the navigator, the focus requests, loginUserState, LocalSfStorage and captured log lines.
 * TAVRINEX_SUPPORT_DIR points at a temporary folder for the test's life.
 */
#include "home/presentation/logic/login_screen_controller.h"

#include "fake_server/sample_account.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/qsettings_preferences_store.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/fake_window_services.h"
#include "support/log_capture.h"
#include "support/storage_failure.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Alert texts the field checks are expected to show.
const QString userNameEmpty = "User name should not be empty";
const QString passwordTooShort =
    "The password must be at least 8 characters long. Please choose your password accordingly.";

// A label whose object name is its text, so tests can tell which page is on top by objectName.
std::unique_ptr<QWidget> page(const QString& name)
{
    auto label = std::make_unique<QLabel>(name);
    label->setObjectName(name);
    return label;
}

class LoginScreenControllerTest : public ::testing::Test {
protected:
    // The shared server is reset before anything is sent. The login page is pushed, so the
    // navigator's depth is 1 before any alert; openAlert relies on this.
    LoginScreenControllerTest()
    {
        server.reset();
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("", [] { return page("login"); }));
        // The subscription is kept in a member, so focus requests are recorded for the whole test.
        focusListening = controller.onFocusRequested([this](LoginField field) { focusRequests.push_back(field); });
    }
    ~LoginScreenControllerTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    void type(const QString& userName, const QString& password)
    {
        controller.userNameController.set(userName);
        controller.passwordController.set(password);
    }
    // Presses Login and waits until the attempt has ended; its result.
    bool pressLogin()
    {
        // An optional tells "no callback yet" from false; if the wait times out, false is
        // returned.
        std::optional<bool> result;
        controller.onLoginPressed([&result](bool loggedIn) { result = loggedIn; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(false);
    }
    // The message of the alert on top; empty when none is open.
    QString openAlert() const
    {
        if (navigator.depth() < 2)
            return {};
        // QStringList::value gives an empty string when there is no second accessible name.
        return accessibleNamesWithin(navigator.topWidget()).value(1);
    }
    void pressOkay()
    {
        // Clicks the first button labelled "Okay" on the top widget, or fails the test when there
        // is none.
        for (auto* button : navigator.topWidget()->findChildren<QPushButton*>()) {
            if (button->text() == "Okay")
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        ADD_FAILURE() << "no Okay on top";
    }
    std::vector<fake::RecordedRequest> logins() const { return server.requests("POST", "sessions/login"); }

    QTemporaryDir support;
    FakeStores stores;
    fake::FakeServer& server = sharedTestServer();
    VirtualScheduler scheduler;
    FakeTextToSpeechFactory speech;
    FakeUrlOpener urlOpener;
    // Members are built in declaration order, so the scheduler, speech and URL opener must come
    // before services. Root must come before the navigator, and context and repository before the
    // controller.
    PlatformServices services{.scheduler = &scheduler, .speech = &speech, .urlOpener = &urlOpener};
    FontColorThemeController theme;
    QWidget root;
    StackNavigator navigator{root};
    ScreenContext context{services, navigator, theme};
    HomeRepository repository{HomeRemoteDatasource::instance(), scheduler};
    // The lesson list route is the only named one, so the login test waits for "Lesson list
    // screen" to be the sole route name.
    LoginScreenController controller{
        context, repository,
        LoginScreenRoutes{[] { return Route::page("Lesson list screen", [] { return page("LessonListScreen"); }); },
                          [] { return Route::page("", [] { return page("SignUpScreen1"); }); },
                          [] { return Route::page("", [] { return page("ForgotPinScreen"); }); }},
        SiteSettings{"https://site.example/", "+91 20 1234 5678"}};
    // Every field the controller asks to focus, in the order asked.
    std::vector<LoginField> focusRequests;
    Subscription focusListening;
};

TEST_F(LoginScreenControllerTest, ARefusalOfTrimmedCredentialsEmptiesBothFieldsAndFocusesTheUserName)
{
    // The request must carry both values trimmed; the server refuses them, so both fields are
    // emptied, the user name is focused and no session is stored.
    type("  bob  ", "  secret12  ");

    EXPECT_FALSE(pressLogin());

    ASSERT_EQ(logins().size(), 1U);
    const auto body = nlohmann::json::parse(logins()[0].body);
    EXPECT_EQ(body["username"], "bob");
    EXPECT_EQ(body["password"], "secret12");
    EXPECT_EQ(openAlert(), "Invalid username or password");
    EXPECT_EQ(controller.userNameController.value(), "");
    EXPECT_EQ(controller.passwordController.value(), "");
    EXPECT_EQ(focusRequests, std::vector{LoginField::userName});
    EXPECT_EQ(controller.loginUserState.value(), (LoginUserState{.started = true, .busy = false, .loggedIn = false}));
    EXPECT_FALSE(LocalSfStorage().isUserSessionLive());
}

TEST_F(LoginScreenControllerTest, TwoPressesSendOneLoginAndTheSessionLeavesTheLessonListAlone)
{
    LogCapture log;
    // A page is pushed over the login first; after success the navigator holds only the lesson
    // list route.
    navigator.push(Route::page("", [] { return page("over the login"); }));
    type(fake::sampleAccount.userName, fake::sampleAccount.password);
    std::vector<LoginUserState> states;
    const Subscription watching = controller.loginUserState.subscribe([&](const LoginUserState& state) { states.push_back(state); });

    controller.login();
    std::optional<bool> second;
    controller.onLoginPressed([&second](bool loggedIn) { second = loggedIn; });
    // The second press is refused at once, before the first attempt ends, and is logged; only one
    // login request reaches the server.
    EXPECT_EQ(second, false);
    EXPECT_TRUE(log.lines(LogChannel::Developer).contains("Login screen controller user already busy in logging in user"));
    ASSERT_TRUE(waitUntil([&] { return navigator.routeNames() == QStringList{"Lesson list screen"}; }));

    EXPECT_EQ(logins().size(), 1U);
    // The subscriber sees exactly two states: busy while sending, then logged in.
    EXPECT_EQ(states, (std::vector<LoginUserState>{{.started = true, .busy = true}, {.loggedIn = true}}));
    EXPECT_EQ(navigator.topWidget()->objectName(), "LessonListScreen");
    LocalSfStorage storage;
    EXPECT_EQ(storage.fetchCurrentActiveUserId(), 7);
    EXPECT_EQ(storage.getAccessToken(), "access-1");
    EXPECT_TRUE(storage.getUserObject().value_or("").contains("\"name\":\"Asha\""));
    EXPECT_EQ(stores.preferences.getString("fcm_token"), "");
}

TEST_F(LoginScreenControllerTest, AFieldThatFailsItsCheckGetsTheFocusAfterItsAlertAndNothingIsSent)
{
    const struct {
        QString userName;
        QString password;
        QString alert;
        LoginField focused;
    } cases[] = {
        {"", "", userNameEmpty, LoginField::userName},
        {"   ", "typing2468", userNameEmpty, LoginField::userName},
        {"asha01", "", "password should not be empty", LoginField::password},
        {"asha01", "  seven7  ", passwordTooShort, LoginField::password},
        {"asha01", "twenty-one-characters", passwordTooShort, LoginField::password},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE((check.userName + " / " + check.password).toStdString());
        focusRequests.clear();
        type(check.userName, check.password);
        std::optional<bool> result;
        controller.onLoginPressed([&result](bool loggedIn) { result = loggedIn; });

        // The alert is open while no focus has been asked for; focus goes to the failing field
        // only after Okay, and the callback then gets false.
        EXPECT_EQ(openAlert(), check.alert);
        EXPECT_TRUE(focusRequests.empty());
        pressOkay();
        EXPECT_EQ(result, false);
        EXPECT_EQ(focusRequests, std::vector{check.focused});
        EXPECT_EQ(controller.userNameController.value(), check.userName);
        EXPECT_EQ(controller.passwordController.value(), check.password);
        EXPECT_EQ(controller.loginUserState.value(), LoginUserState{});
    }
    EXPECT_TRUE(logins().empty());
}

TEST_F(LoginScreenControllerTest, PreferencesThatCannotBeWrittenGoOnToTheStorageFailureInsteadOfATryAgain)
{
    // A folder where the file belongs: every write fails, as on a full disk.
    const QString file = support.filePath("preferences.ini");
    ASSERT_TRUE(QDir().mkpath(file));
    // Preferences are written to the folder, so each write fails.
    QSettingsPreferencesStore unwritable(file);
    installPreferencesStore(&unwritable);
    type(fake::sampleAccount.userName, fake::sampleAccount.password);

    std::optional<bool> result;
    controller.onLoginPressed([&result](bool loggedIn) { result = loggedIn; });
    EXPECT_TRUE(storageFailureRaised(scheduler, [&] { return result.has_value(); }));
    // The fixture's own store is put back before the checks, so later code uses it again.
    installPreferencesStore(&stores.preferences);

    // The callback never ran and no alert opened, yet the login request was sent.
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(openAlert(), "");
    EXPECT_EQ(logins().size(), 1U);
}

TEST_F(LoginScreenControllerTest, AnUnexpectedErrorIsLoggedByKindAndMessageOnlyAndEmptiesBothFields)
{
    LogCapture log;
    // A login answer without a user id: the session cannot be made from it.
    server.enqueueAnswer("POST", "sessions/login", {200, R"({"data":{"token":"secret-token","user":{"name":"Asha","pin":"4711"}}})"});
    type(fake::sampleAccount.userName, fake::sampleAccount.password);

    EXPECT_FALSE(pressLogin());

    EXPECT_EQ(openAlert(), "Something went wrong, Try again");
    EXPECT_EQ(controller.userNameController.value(), "");
    EXPECT_EQ(controller.passwordController.value(), "");
    EXPECT_EQ(focusRequests, std::vector{LoginField::userName});
    EXPECT_EQ(controller.loginUserState.value(), (LoginUserState{.started = true}));
    EXPECT_FALSE(LocalSfStorage().isUserSessionLive());
    const QStringList lines = log.allLines();
    // The error's kind and message are logged, but none of the token, pin or password appears in
    // any log line.
    EXPECT_TRUE(lines.contains("Exception occur in login of user error: The login answer carries no integer user id"));
    for (const QString& secret : {QString("secret-token"), QString("4711"), QString(fake::sampleAccount.password)}) {
        EXPECT_FALSE(lines.join('\n').contains(secret)) << secret.toStdString();
    }
}

TEST_F(LoginScreenControllerTest, ClearEmptiesBothFieldsAndNothingElse)
{
    type("asha01", "typing2468");
    std::vector<QString> emptied;
    const Subscription password = controller.passwordController.subscribe([&](const QString&) { emptied.push_back("password"); });
    const Subscription userName = controller.userNameController.subscribe([&](const QString&) { emptied.push_back("user name"); });

    // The password field is emptied before the user name, and no state or navigation changes.
    controller.clear();

    EXPECT_EQ(emptied, (std::vector<QString>{"password", "user name"}));
    EXPECT_EQ(controller.userNameController.value(), "");
    EXPECT_EQ(controller.passwordController.value(), "");
    EXPECT_EQ(controller.loginUserState.value(), LoginUserState{});
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(LoginScreenControllerTest, TheRegistrationPageOpensOnTheSiteAndAFailureIsOnlyLogged)
{
    LogCapture log;
    controller.openInstituteRegistration();
    urlOpener.failWith("no browser");
    // The second open fails; both attempts use the site base followed by "institutes/new", only
    // the failure is logged, and no alert is pushed.
    controller.openInstituteRegistration();

    EXPECT_EQ(urlOpener.opened(), QStringList(2, "https://site.example/institutes/new"));
    EXPECT_EQ(log.lines(LogChannel::Developer), QStringList{"Could not launch https://site.example/institutes/new"});
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(controller.contactText(),
              "Please contact us on +91 20 1234 5678 for any queries regarding Tavrin Typing Tutor made by Kestrafield.");
}

TEST_F(LoginScreenControllerTest, TheVisibilityButtonFlipsThePasswordAndSaysSo)
{
    // Each toggle flips the value and is spoken on the last speech engine created.
    controller.togglePasswordVisibility();
    EXPECT_TRUE(controller.isPasswordVisible.value());
    controller.togglePasswordVisibility();
    EXPECT_FALSE(controller.isPasswordVisible.value());
    EXPECT_EQ(speech.engines().back()->spokenTexts(), QStringList({"Pin is visible on screen", "Pin is not visible on screen"}));
}

}  // namespace
