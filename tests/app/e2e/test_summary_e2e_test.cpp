/*
 * Checks that the summary shown after a lesson's test offers a certificate, and that downloading
 * it writes the file into a downloads folder. The fixture points TAVRINEX_DOWNLOADS_DIR at a
 * temporary directory for its lifetime and unsets it afterwards. No lesson leads to the summary in
 * this flow, so finishTheSampleFirstTest sets the shared session state in Constants as a test's
 * last sub-lesson would leave it. The test then pushes the summary route directly. The fake server
 * supplies the certificate, and the saved file must match its bytes exactly.
 */
#include "application_end_to_end.h"
#include "core/util/keys/named_keys.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "core/util/session/lesson_flow_queries.h"
#include "fake_server/certificate_routes.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "home/presentation/view/lesson_type_based_screens/summary_screen/navigator_test_summary_dialogs.h"
#include "home/presentation/view/lesson_type_based_screens/summary_screen/test_summary_screen.h"

#include <QDir>
#include <QFile>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class TestSummaryEndToEndTest : public ApplicationEndToEndTest {
protected:
    // Set in the constructor, before the test body builds the Application, so any code that reads
    // the variable sees the temporary path.
    TestSummaryEndToEndTest() { qputenv("TAVRINEX_DOWNLOADS_DIR", downloads.path().toUtf8()); }
    ~TestSummaryEndToEndTest() override { qunsetenv("TAVRINEX_DOWNLOADS_DIR"); }

    // What a test lesson leaves behind at its end: the sample first test (lesson 7) running its
    // last sub-lesson, every answer right.
    static void finishTheSampleFirstTest()
    {
        // A local copy, so the iterator arithmetic below stays within this one vector.
        const std::vector<LessonTableData> lessons = Constants::listOfLessonTableData;
        const auto firstTest = std::find_if(lessons.begin(), lessons.end(), [](const auto& lesson) { return lesson.number == 7; });
        ASSERT_NE(firstTest, lessons.end());
        // The index is the position of lesson number 7 in the list; for example, it is 6 if
        // lessons 1 to 7 are stored in order.
        Constants::activeLessonIndex = int(firstTest - lessons.begin());
        Constants::subLessonList = LessonFlowQueries::installed().fetchSubLessonList(*Constants::getCurrentCourseLanguage(), firstTest->serverId);
        ASSERT_FALSE(Constants::subLessonList.empty());
        // The last index puts the test on its final sub-lesson; an empty list would give -1, which
        // the assertion above rules out.
        Constants::currentSubLessonIndex = int(Constants::subLessonList.size()) - 1;
        // With six marks out of six attempted, the summary is expected to read Good below.
        Constants::marksObtained = 6;
        Constants::totalAttempted = 6;
    }

    // Created with the fixture and removed with it, so each test starts with an empty downloads
    // folder.
    QTemporaryDir downloads;
};

TEST_F(TestSummaryEndToEndTest, TheFirstTestsSummaryOffersTheCertificateWhichLandsInDownloads)
{
    Application application(services, root);
    logInAndChooseHindi();
    auto& list = *static_cast<LessonListScreen*>(application.navigator().topWidget());
    ASSERT_TRUE(runUntil([&] { return list.rowsView() && list.rowsView()->row(9); }));

    // No test lesson leads here yet: the summary's slot is opened as a test lesson's end does,
    // with a next step that goes back to the list.
    finishTheSampleFirstTest();
    ScreenContext context{services, application.navigator(), application.theme()};
    // The route gets a next step that pops back to the lesson list, an empty callback and two
    // numeric values.
    application.navigator().push(LessonScreens::testSummary(
        context, {[](ScreenContext& screen) { screen.navigator.popUntil(lessonListRouteName); }, [] {}, 100.0, 12.0}));
    ASSERT_TRUE(runUntil([&] { return focusedLabelText() == "Test Score : Good"; }));
    EXPECT_EQ(focusedElement(), silentFocus);
    // Showing the summary sends exactly one progress record to the server.
    ASSERT_TRUE(runUntil([&] { return server.requests("POST", "user_progress_trackings").size() == 1; }));

    // Enter on the summary brings up the certificate offer.
    keyboard.tap(QString(named_keys::enter).toULongLong());
    ASSERT_TRUE(runUntil([&] { return focusedElement().name == NavigatorTestSummaryDialogs::certificateOffer; }));
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedElement().name, "Download");
    press(Qt::Key_Return);

    ASSERT_TRUE(runUntil([&] { return QDir(downloads.path()).exists("Asha.pdf"); }));
    QFile certificate(QDir(downloads.path()).filePath("Asha.pdf"));
    ASSERT_TRUE(certificate.open(QIODevice::ReadOnly));
    EXPECT_EQ(certificate.readAll().toStdString(), fake::sampleCertificate());
    EXPECT_EQ(server.requests("GET", "generate_certificate").back().target, "/api/v2/generate_certificate");
    // After the download, only the lesson list is left on the route stack, which is where the next
    // step given above returns.
    EXPECT_EQ(application.navigator().routeNames(), QStringList{lessonListRouteName});
}

}  // namespace
