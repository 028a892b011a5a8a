/*
 * Tests the complaint form controller against a shared test server and a virtual clock. The
 * fixture seeds a three-lesson table and pushes a caller screen and the form for a result, which
 * is stored in result. It creates the controller and records every focus request it emits. A
 * dialog counts as shown once the navigator is deeper than two, and press() clicks a labelled
 * button on the top widget. Submits go over the real event loop, so waitUntil is used, while
 * pauses before focus changes and speech run on the virtual scheduler.
 */
#include "home/presentation/logic/support_requests/contact_dovrel_controller.h"

#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Rows are value-initialized, then only the server id, number and name are set.
LessonTableData lesson(const QString& serverId, qint64 number, const QString& name)
{
    LessonTableData row{};
    row.serverId = serverId;
    row.number = number;
    row.name = name;
    return row;
}

class ContactDovrelControllerTest : public ::testing::Test {
protected:
    ContactDovrelControllerTest()
    {
        // The server is shared by all tests, so recorded requests and queued answers are cleared
        // first.
        server.reset();
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        // Numbers differ from server ids, so tests can tell a lesson's shown number (5) from the
        // id sent for it ("51"); 15 checks that "1" does not match by prefix.
        Constants::listOfLessonTableData = {lesson("41", 4, "Home row"), lesson("51", 5, "Shift keys"),
                                            lesson("61", 15, "Numbers")};
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("caller", [] { return std::make_unique<QLabel>("caller"); }));
        navigator.pushForResult(Route::page("", [] { return std::make_unique<QLabel>("form"); }),
                                [this](const QVariant& value) { result = value; });
        controller = std::make_unique<ContactDovrelController>(context, repository);
        focusListening = controller->onFocusRequested([this](ContactDovrelField field) { focusRequests.push_back(field); });
    }
    ~ContactDovrelControllerTest() override
    {
        // The controller goes first, before the shared lesson table is reset and the variable
        // removed.
        controller.reset();
        Constants::resetLessonSession();
        qunsetenv("TAVRINEX_SUPPORT_DIR");
    }

    // The first speech engine created is the one whose spoken texts the tests read.
    FakeTextToSpeech& engine() const { return *speech.engines().at(0); }
    // Depth above two means a dialog sits over the caller and the form; its first accessible name
    // is the dialog's title, otherwise the result is empty.
    QString topMessage() const { return navigator.depth() > 2 ? accessibleNamesWithin(navigator.topWidget()).value(0) : QString(); }
    void press(const QString& label)
    {
        // The first button whose text matches is clicked; if none matches, the test is marked
        // failed.
        for (auto* button : navigator.topWidget()->findChildren<QPushButton*>()) {
            if (button->text() == label)
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        ADD_FAILURE() << "no " << label.toStdString() << " on top";
    }
    // Submits and waits for the alert or the confirmation, or for the form to stay alone.
    void submitAndWaitForADialog()
    {
        controller->submit();
        // waitUntil runs the event loop until the server's answer has pushed a dialog, and the
        // test stops if none appears.
        ASSERT_TRUE(waitUntil([&] { return navigator.depth() > 2; }));
    }
    std::vector<fake::RecordedRequest> sent() const { return server.requests("POST", "complaints"); }

    QTemporaryDir support;
    FakeStores stores;
    fake::FakeServer& server = sharedTestServer();
    VirtualScheduler scheduler;
    FakeTextToSpeechFactory speech;
    PlatformServices services{.scheduler = &scheduler, .speech = &speech};
    FontColorThemeController theme;
    QWidget root;
    StackNavigator navigator{root};
    ScreenContext context{services, navigator, theme};
    // The repository uses the singleton remote datasource together with the virtual scheduler.
    HomeRepository repository{HomeRemoteDatasource::instance(), scheduler};
    std::unique_ptr<ContactDovrelController> controller;
    std::vector<ContactDovrelField> focusRequests;
    Subscription focusListening;
    std::optional<QVariant> result;
};

TEST_F(ContactDovrelControllerTest, AReasonIsSentWithItsBlanksAndAnEmptyLessonIdAndOkClosesTheFormWithTrue)
{
    // Search "5" matches a lesson, but lesson_id is sent empty because the chosen reason is not
    // lesson related.
    controller->filterList("5");  // a lesson chosen, then another reason
    controller->selectedReason.set("App  related issue");
    controller->reasonText.set("  Sound stops  ");

    submitAndWaitForADialog();

    ASSERT_EQ(sent().size(), 1U);
    EXPECT_EQ(sent()[0].body,
              R"({"complaint":{"title":"App  related issue","description":"  Sound stops  ","lesson_id":""}})");
    EXPECT_EQ(topMessage(), "Request Submitted Successfully");
    EXPECT_EQ(controller->contactState.value(), (ContactDovrelState{.started = true, .loading = false}));
    press("OK");
    // OK closes both the dialog and the form, handing true to the caller, which is left alone at
    // depth 1.
    EXPECT_EQ(result, QVariant(true));
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(ContactDovrelControllerTest, EachFailingFieldShowsItsAlertAndThenGetsTheFocus)
{
    struct Case {
        QString reason;
        QString search;
        QString description;
        QString alert;
        ContactDovrelField field;
    };
    const Case cases[] = {
        {"Select", "", "text", "Please select your reason", ContactDovrelField::reason},
        {"Lesson related issue", "", "text", "Please select lesson", ContactDovrelField::lesson},
        {"Lesson related issue", "05", "text", "Please select lesson", ContactDovrelField::lesson},
        {"Lesson related issue", "5", " \t ", "Please enter your complaint details", ContactDovrelField::description},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert.toStdString() + " " + c.search.toStdString());
        focusRequests.clear();
        controller->selectedReason.set(c.reason);
        controller->filterList(c.search);
        controller->reasonText.set(c.description);
        submitAndWaitForADialog();
        EXPECT_EQ(topMessage(), "Alert");
        // Focus moves to the failing field only after the alert is dismissed with Okay.
        EXPECT_TRUE(focusRequests.empty());
        press("Okay");
        EXPECT_EQ(focusRequests, std::vector{c.field});
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(ContactDovrelControllerTest, TheSearchFindsALessonByItsExactNumber)
{
    controller->selectedReason.set("Lesson related issue");
    struct Case {
        QString text;
        QString lessonField;
        std::size_t matches;
        std::optional<QString> chosen;
    };
    const Case cases[] = {
        {"5", "5-Shift keys", 1, "51"}, {"05", "", 0, std::nullopt}, {"1", "", 0, std::nullopt},
        {"15", "15-Numbers", 1, "61"},  {"", "", 3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        controller->filterList(c.text);
        EXPECT_EQ(controller->lessonText.value(), c.lessonField);
        EXPECT_EQ(controller->matchingLessons.value().size(), c.matches);
        EXPECT_EQ(controller->selectedLesson.value() ? std::optional(controller->selectedLesson.value()->serverId) : std::nullopt,
                  c.chosen);
    }
}

TEST_F(ContactDovrelControllerTest, TheLessonSearchIsFocusedOnlyAfterThePauseInWhichTheChosenReasonIsHeard)
{
    // The screen reader says the list's value: the form adds no voice of its own.
    controller->reasonChosen("App  related issue");
    // A reason that is not lesson related requests no focus and speaks nothing.
    scheduler.advance(5000);
    EXPECT_TRUE(focusRequests.empty());
    EXPECT_TRUE(engine().spokenTexts().isEmpty());

    controller->reasonChosen("Lesson related issue");
    EXPECT_TRUE(controller->lessonPartShown());
    // The search field is focused 1500 ms after the lesson reason is chosen, not a millisecond
    // earlier.
    scheduler.advance(1499);
    EXPECT_TRUE(focusRequests.empty());
    scheduler.advance(1);
    EXPECT_EQ(focusRequests, std::vector{ContactDovrelField::search});

    // Gone past it within the pause: the search is not focused for a reason no longer chosen.
    focusRequests.clear();
    controller->reasonChosen("Lesson related issue");
    scheduler.advance(1000);
    // Switching reason within the pause cancels the pending focus.
    controller->reasonChosen("Sublesson related issue");
    scheduler.advance(5000);
    EXPECT_TRUE(focusRequests.empty());
    EXPECT_TRUE(engine().spokenTexts().isEmpty());
}

TEST_F(ContactDovrelControllerTest, ALessonChosenInThePickerIsSentAndSpokenWhenItsFieldTakesTheFocus)
{
    controller->selectedReason.set("Lesson related issue");
    controller->lessonFieldFocused();
    EXPECT_EQ(engine().spokenTexts().back(), "Select Lesson,tap to activate");

    controller->lessonPickerOpened(controller->lessonPickerStartIndex());
    // With no lesson chosen the picker starts on row 0.
    EXPECT_EQ(controller->pickerHighlight.value(), 0);
    controller->lessonPickerRowFocused(1);
    // A picker row is spoken as number and name with no separator.
    EXPECT_EQ(engine().spokenTexts().back(), "5Shift keys");
    controller->searchText.set("4");
    controller->setSelectedLesson(Constants::listOfLessonTableData[1]);
    // Choosing a lesson clears the search and fills the lesson field, then focus returns to that
    // field 200 ms later.
    EXPECT_EQ(controller->searchText.value(), "");
    EXPECT_EQ(controller->lessonText.value(), "5-Shift keys");
    scheduler.advance(199);
    EXPECT_TRUE(focusRequests.empty());
    scheduler.advance(1);
    EXPECT_EQ(focusRequests, std::vector{ContactDovrelField::lesson});
    controller->lessonFieldFocused();
    // With a lesson chosen, the field's prompt names it instead of asking for a selection.
    EXPECT_EQ(engine().spokenTexts().back(), "Selected Lesson 5-Shift keys");

    // Opened again, the picker starts on the chosen lesson 100 ms later.
    controller->lessonPickerOpened(controller->lessonPickerStartIndex());
    scheduler.advance(99);
    EXPECT_EQ(controller->pickerHighlight.value(), 0);
    scheduler.advance(1);
    EXPECT_EQ(controller->pickerHighlight.value(), 1);

    controller->reasonText.set("No sound");
    submitAndWaitForADialog();
    ASSERT_EQ(sent().size(), 1U);
    // The chosen lesson's server id is sent, not its number.
    EXPECT_EQ(sent()[0].body, R"({"complaint":{"title":"Lesson related issue","description":"No sound","lesson_id":"51"}})");
}

TEST_F(ContactDovrelControllerTest, ASecondSubmitWhileOneRunsSendsNothingAndAFailedOneKeepsTheForm)
{
    LogCapture log;
    // The queued 500 answer makes the one real submit fail.
    server.enqueueAnswer("POST", "complaints", {500, R"({"message":"down"})"});
    controller->selectedReason.set("Certificate related issue");
    controller->reasonText.set("No certificate");
    controller->submit();
    // The second call arrives while the first is loading, so it only logs and sends nothing.
    controller->submit();
    ASSERT_TRUE(waitUntil([&] { return sent().size() == 1U && !controller->contactState.value().loading; }));

    EXPECT_EQ(sent().size(), 1U);
    EXPECT_TRUE(log.lines(LogChannel::Developer).contains("Already busy in submitting data on server"));
    // After the failure the form stays open, with its fields kept and no result handed back.
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(controller->reasonText.value(), "No certificate");
    EXPECT_EQ(controller->selectedReason.value(), "Certificate related issue");
    EXPECT_EQ(controller->contactState.value(), (ContactDovrelState{.started = true, .loading = false}));
    EXPECT_FALSE(result.has_value());
}

TEST_F(ContactDovrelControllerTest, TimersStillToComeDoNothingOnceTheFormIsGone)
{
    // Opening the picker and choosing a lesson both start timers that are still pending when the
    // controller is destroyed.
    controller->lessonPickerOpened(2);
    controller->setSelectedLesson(Constants::listOfLessonTableData[0]);
    auto spoken = engine().spokenTexts();
    controller.reset();
    scheduler.advance(1000);
    EXPECT_TRUE(focusRequests.empty());
    EXPECT_EQ(engine().spokenTexts(), spoken);
    // Destroying the controller stops speech at least once.
    EXPECT_GE(engine().stopCount(), 1);
}

}  // namespace
