// What a learner meets on the support request screens: the focused element on opening and after
// each step, the rows and the end row, the lesson part of the form and the details by status.
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/support_requests/contact_dovrel_details_screen.h"
#include "home/presentation/view/support_requests/contact_dovrel_screen.h"
#include "home/presentation/view/support_requests/contact_dovrel_status_list_screen.h"
#include "home/presentation/view/support_requests/support_request_routes.h"
#include "platform/screen_reader_hiding.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Builds a lesson table row with only the server id, number and name set; the braces
// value-initialise every other field.
LessonTableData lesson(const QString& serverId, qint64 number, const QString& name)
{
    LessonTableData row{};
    row.serverId = serverId;
    row.number = number;
    row.name = name;
    return row;
}

// Builds one request as the server sends it, with the id repeated in the unique id behind an R.
// For example, id 3 gives unique id "R3", which the list shows as "#R3". The status is passed
// through unchanged, so tests can feed statuses the screens do not know.
std::string requestJson(int id, const std::string& status)
{
    return R"({"id":)" + std::to_string(id) + R"(,"title":"App  related issue","status":")" + status +
           R"(","unique_id":"R)" + std::to_string(id) + R"(","created_at":"2024-12-05T10:00:00.000Z"})";
}

// Each test gets a temporary support folder, a freshly reset server, a virtual clock and fake
// speech engines. A lesson list page sits under whatever the test opens, so popping a test's
// screen or closing a form always has a page to return to.
class SupportRequestScreensTest : public ::testing::Test {
protected:
    SupportRequestScreensTest()
    {
        // The server object is shared by all tests, so it is reset before this test queues its own
        // answers.
        server.reset();
        // Points the support folder at the temporary directory so nothing lands in the real
        // profile; the destructor unsets it again.
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        // Lessons 4 and 5 are the ones the lesson search and the details tests look up by number
        // and name.
        Constants::listOfLessonTableData = {lesson("41", 4, "Home row"), lesson("51", 5, "Shift keys")};
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("lessons"); }));
    }
    ~SupportRequestScreensTest() override
    {
        // The lesson list is global, so it is reset here or it would carry into the next test.
        Constants::resetLessonSession();
        qunsetenv("TAVRINEX_SUPPORT_DIR");
    }

    // The cast is unchecked, so the route must build a widget of exactly this screen type.
    template <typename Screen>
    Screen* open(Route route)
    {
        navigator.push(std::move(route));
        return static_cast<Screen*>(navigator.topWidget());
    }
    // Only buttons visible within the top screen count, so a hidden button gives nullptr; tests
    // compare against nullptr to check whether a button is offered.
    QPushButton* button(const QString& text) const
    {
        for (auto* candidate : navigator.topWidget()->findChildren<QPushButton*>()) {
            if (candidate->text() == text && candidate->isVisibleTo(navigator.topWidget()))
                return candidate;
        }
        return nullptr;
    }
    // The focused element must match both role and name at once; the result is waitUntil's result
    // for that condition.
    static bool focusedOn(QAccessible::Role role, const QString& name)
    {
        return waitUntil([&] {
            const AccessibleElement element = focusedElement();
            return element.role == role && element.name == name;
        });
    }

    QTemporaryDir support;
    FakeStores stores;
    // This is a reference to the shared server, not an instance per test, which is why the
    // constructor resets it.
    fake::FakeServer& server = sharedTestServer();
    VirtualScheduler scheduler;
    FakeTextToSpeechFactory speech;
    // Screens get their timers and speech through these services, so scheduler.advance drives
    // their delays and speech.engines() sees what they say.
    PlatformServices services{.scheduler = &scheduler, .speech = &speech};
    FontColorThemeController theme;
    QWidget root;
    StackNavigator navigator{root};
    // It is declared after services, navigator and theme, so those are already built when it takes
    // them.
    ScreenContext context{services, navigator, theme};
};

TEST_F(SupportRequestScreensTest, TheListOpensOnCreateRequestAndShowsEachRequestsNumberStatusAndDate)
{
    std::string rows;
    // Ten rows with total_count 11: row 1 is Pending and the rest are resolved, so one row is
    // still due on page 2.
    for (int id = 1; id <= 10; ++id) {
        if (id > 1)
            rows += ',';
        rows += requestJson(id, id == 1 ? "Pending" : "resolved");
    }
    server.enqueueAnswer("GET", "complaints", {200, R"({"data":{"complaints":[)" + rows + R"(],"total_count":11}})"});
    // The second page holds request 11 with the unknown status "foo", so a status the screen does
    // not know must still list.
    server.enqueueAnswer("GET", "complaints", {200, R"({"data":{"complaints":[)" + requestJson(11, "foo") + R"(],"total_count":11}})"});
    auto* screen = open<ContactDovrelStatusListScreen>(contactDovrelStatusListRoute(context));

    // Right after opening, the focus is on the screen's own name; it reaches Create Request only
    // once the list has loaded.
    EXPECT_EQ(focusedElement().name, "Contact Dovrel Request's List Screen");
    ASSERT_TRUE(focusedOn(QAccessible::Button, "Create Request"));
    const QStringList names = accessibleNamesWithin(screen);
    // A row's name is "#", the unique id, two line breaks around spaces, then the title.
    EXPECT_TRUE(names.contains("#R1 \n \n App  related issue"));
    EXPECT_TRUE(names.contains("Pending"));
    EXPECT_EQ(screen->findChildren<QLabel*>().first()->text().isEmpty(), false);
    bool dated = false;
    for (auto* label : screen->findChildren<QLabel*>())
        dated = dated || label->text() == "Created on :12/ 5/2024";
    EXPECT_TRUE(dated);

    // The end row asks for page 2 once it is reached, and goes with the last page.
    const auto endRowOf = [screen]() -> QWidget* {
        auto* row = screen->findChild<QWidget*>("loading row");
        return row && row->isVisibleTo(screen) ? row : nullptr;
    };
    QWidget* endRow = endRowOf();
    ASSERT_NE(endRow, nullptr);
    // Focusing the end row is what asks for the next page.
    endRow->setFocus();
    // The page joins the rows: the focus never passes through the title.
    QStringList focused;
    // Logs the accessible name of every widget that gets focus while page 2 loads, so the check
    // below can see whether the title ever had it.
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (now)
            focused << now->accessibleName();
    });
    // Both conditions are needed: page 2 must have been asked for and its load must have finished.
    ASSERT_TRUE(waitUntil([&] { return screen->controller().pages().pageNumber() == 2 && !screen->controller().listState().value().loading; }));
    QObject::disconnect(watch);
    EXPECT_FALSE(focused.contains("Contact Dovrel Request's List Screen")) << focused.join(" | ").toStdString();
    // After the load, the focus goes to the first new row, request 11.
    ASSERT_TRUE(focusedOn(QAccessible::Button, "#R11 \n \n App  related issue"));
    // Ten rows plus one make the total of 11, so no further page is due and the end row goes.
    EXPECT_EQ(endRowOf(), nullptr);
    // One request per page and none for a third page.
    EXPECT_EQ(server.requests("GET", "complaints").size(), 2U);
}

TEST_F(SupportRequestScreensTest, AnEmptyOrFailedListIsAnnouncedFocused)
{
    // Each server answer is paired with the message the screen must focus: an empty list, then a
    // server error.
    const std::pair<fake::FakeAnswer, QString> cases[] = {
        {{200, R"({"data":{"complaints":[],"total_count":0}})"}, "Request list is empty"},
        {{500, R"({"message":"down"})"}, "Something went wrong,please try again"},
    };
    for (const auto& [answer, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        server.enqueueAnswer("GET", "complaints", answer);
        open<ContactDovrelStatusListScreen>(contactDovrelStatusListRoute(context));
        EXPECT_TRUE(focusedOn(QAccessible::EditableText, text));
        // Create Request is offered on the empty list but not after a failure.
        EXPECT_EQ(button("Create Request") != nullptr, text == "Request list is empty");
        // Going back to the base page lets the next case open a fresh list.
        navigator.pop();
    }
}

TEST_F(SupportRequestScreensTest, TheFormsLessonPartSpeaksForItselfAndASentRequestReloadsTheList)
{
    server.enqueueAnswer("GET", "complaints", {200, R"({"data":{"complaints":[],"total_count":0}})"});
    auto* list = open<ContactDovrelStatusListScreen>(contactDovrelStatusListRoute(context));
    ASSERT_TRUE(focusedOn(QAccessible::EditableText, "Request list is empty"));
    QTest::mouseClick(button("Create Request"), Qt::LeftButton);
    // The form is pushed over the list, and keeping list lets the test check later that the form
    // returns to that same screen.
    auto* form = static_cast<ContactDovrelScreen*>(navigator.topWidget());
    ASSERT_TRUE(focusedOn(QAccessible::EditableText, "Contact Dovrel Screen"));

    auto* reason = form->findChild<QComboBox*>();
    // The drop-down is named by its label, its text being its value.
    EXPECT_EQ(accessibleElement(reason).name, "*Reason with star");
    EXPECT_EQ(reason->currentText(), "Select");
    bool labelled = false;
    for (auto* label : form->findChildren<QLabel*>())
        labelled = labelled || (label->text() == "*Reason with star" && label->buddy() == reason);
    EXPECT_TRUE(labelled);
    // Six entries, counting the "Select" value it starts on.
    EXPECT_EQ(reason->count(), 6);
    // The screen reader says the choice; the lesson search it brings takes the focus after a
    // pause, so that the choice is not cut off.
    reason->setFocus();
    // Two Down presses move off "Select" to a reason that brings up the lesson search.
    QTest::keyClick(reason, Qt::Key_Down);
    QTest::keyClick(reason, Qt::Key_Down);
    // Nothing is spoken yet and the focus stays on the box until the virtual clock moves on.
    EXPECT_TRUE(speech.engines().at(0)->spokenTexts().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), reason);
    scheduler.advance(1500);
    ASSERT_TRUE(focusedOn(QAccessible::EditableText, "Search by lesson number"));
    auto* lessonField = [&] {
        for (auto* edit : form->findChildren<QLineEdit*>())
            if (edit->placeholderText() == "Please select a Lesson")
                return edit;
        return static_cast<QLineEdit*>(nullptr);
    }();
    ASSERT_NE(lessonField, nullptr);
    // The field showing the chosen lesson is hidden from the screen reader; the app speaks for it
    // itself, as the checks at its focus below show.
    EXPECT_TRUE(isHiddenFromScreenReader(*lessonField));
    // "05" matches no lesson, so the search shows "No lessons found" and the field hides. Deleting
    // both characters and typing "5" matches lesson 5, which fills the field as number, dash,
    // name.
    QTest::keyClicks(QApplication::focusWidget(), "05");
    EXPECT_TRUE(lessonField->isHidden() || !lessonField->isVisibleTo(form));
    EXPECT_TRUE(accessibleNamesWithin(form).contains("No lessons found"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(lessonField->text(), "5-Shift keys");

    // The picker's rows, hidden too, start on the chosen lesson and hand the focus back; the
    // screen reader finds the field, the picker and its rows with nothing to say.
    lessonField->setFocus();
    EXPECT_EQ(speech.engines().at(0)->spokenTexts().back(), "Selected Lesson 5-Shift keys");
    EXPECT_EQ(screenReaderFocus(root), silentFocus);
    // Only speech after this point is checked, so the count is kept.
    const auto spokenBefore = speech.engines().at(0)->spokenTexts().size();
    // Return on the field opens the lesson picker as a new top page.
    QTest::keyClick(lessonField, Qt::Key_Return);
    QWidget* picker = navigator.topWidget();
    // The picker shows the screen reader an unnamed client with no names in its tree, so it has
    // nothing to say.
    EXPECT_EQ(accessibleElement(picker).role, QAccessible::Client);
    EXPECT_EQ(accessibleElement(picker).name, "");
    EXPECT_EQ(namesInAccessibleTree(*picker), QStringList());
    EXPECT_EQ(screenReaderFocus(root), silentFocus);
    scheduler.advance(100);
    // Only the chosen lesson is heard, not the first row on the way to it.
    const auto spoken = speech.engines().at(0)->spokenTexts();
    // The picker's own text joins number and name with no separator, unlike the field's "5-Shift
    // keys".
    EXPECT_EQ(QStringList(spoken.begin() + spokenBefore, spoken.end()), QStringList{"5Shift keys"});
    // Return on the row closes the picker; the focus goes back to the lesson field only after the
    // clock moves on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(navigator.topWidget(), form);
    scheduler.advance(200);
    EXPECT_EQ(QApplication::focusWidget(), lessonField);

    QPlainTextEdit* description = nullptr;
    // If more than one field had this name, the last one found would win.
    for (auto* edit : form->findChildren<QPlainTextEdit*>())
        if (edit->accessibleName() == "*reason description with star")
            description = edit;
    ASSERT_NE(description, nullptr);
    description->setPlainText("No sound");
    QTest::mouseClick(button("Submit"), Qt::LeftButton);
    // Submitting shows a success message that is focused as editable text; OK then closes the
    // form.
    ASSERT_TRUE(focusedOn(QAccessible::EditableText, "Request Submitted Successfully"));
    QTest::mouseClick(button("OK"), Qt::LeftButton);
    EXPECT_EQ(navigator.topWidget(), list);
    // rows holds a value only once a load has finished, so this waits for the reload that follows
    // closing the form.
    ASSERT_TRUE(waitUntil([&] { return list->controller().listState().value().rows.has_value(); }));
    EXPECT_EQ(list->controller().listState().value().rows->front().title, "Lesson related issue");
}

TEST_F(SupportRequestScreensTest, DetailsOpenOnTheReasonAndOfferDeleteOnlyWhilePending)
{
    struct Case {
        std::string status;
        bool deletable;
    };
    // "foo" checks that a status the screen does not know is treated like a request that is no
    // longer pending.
    for (const Case& c : {Case{"Pending", true}, Case{"in_progress", false}, Case{"foo", false}}) {
        SCOPED_TRACE(c.status);
        // Answers the details request for id 9 with this case's status.
        server.enqueueAnswer("GET", "complaints/9",
                             {200, R"({"data":{"complaint":)" + requestJson(9, c.status) + "}}"});
        auto* details = open<ContactDovrelDetailsScreen>(contactDovrelDetailsRoute(context, 9));
        ASSERT_TRUE(focusedOn(QAccessible::EditableText, "reason"));
        EXPECT_EQ(button("Delete Request") != nullptr, c.deletable);
        // Neither the resolver comment nor the lesson name shows for these requests.
        EXPECT_FALSE(accessibleNamesWithin(details).contains("Resolver Comment: "));
        EXPECT_FALSE(accessibleNamesWithin(details).contains("Lesson Name"));
        navigator.pop();
    }
}

TEST_F(SupportRequestScreensTest, ALessonRequestSpeaksItsLessonNameAndItsCancelClosesWithTrue)
{
    // It stays empty until the details page closes with a value.
    std::optional<QVariant> result;
    // The callback receives the value the details page closes with.
    navigator.pushForResult(contactDovrelDetailsRoute(context, 5), [&](const QVariant& value) { result = value; });
    auto* details = navigator.topWidget();
    ASSERT_TRUE(focusedOn(QAccessible::EditableText, "reason"));
    QLineEdit* lessonName = nullptr;
    for (auto* edit : details->findChildren<QLineEdit*>())
        if (edit->text() == "Home row")
            lessonName = edit;
    ASSERT_NE(lessonName, nullptr);
    // The lesson name is hidden from the screen reader; focusing it makes the app speak the name
    // through its own speech engine.
    EXPECT_TRUE(isHiddenFromScreenReader(*lessonName));
    lessonName->setFocus();
    EXPECT_EQ(speech.engines().back()->spokenTexts().back(), "Home row");

    // Delete Request cancels the request, and OK on the confirmation closes the page with true.
    QTest::mouseClick(button("Delete Request"), Qt::LeftButton);
    ASSERT_TRUE(focusedOn(QAccessible::EditableText, "Request Cancelled Successfully"));
    QTest::mouseClick(button("OK"), Qt::LeftButton);
    EXPECT_EQ(result, QVariant(true));
}

}  // namespace
