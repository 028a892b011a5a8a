/*
 * Checks the home remote datasource's content calls against a shared fake server: the lesson and
 * configuration documents, the version check and the course archive's address. Each call runs
 * through awaitResult, which hands it a completion and waits with testing::waitUntil until that
 * completion fires. Afterwards the server reports which requests arrived, with their targets and
 * headers, and it can be told to queue a given answer for a path. raisingCalls bundles the three
 * calls that report failure through an Outcome, so the empty-answer and bad-answer tests run the
 * same cases over each. The archive address call reports failure only as an empty text and log
 * lines.
 */
#include "core/util/http/http_message.h"
#include "fake_server/sample_course_routes.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/model/force_update_model.h"
#include "home/data/model/lesson_data_model.h"
#include "home/data/model/othermaster_data_model.h"
#include "platform/qt_scheduler.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gmock/gmock.h>

#include <vector>

namespace tavrinex {
namespace {

using fake::FakeAnswer;
using lesson_data_model::LessonModel;
using othermaster_data_model::OtherMasterModel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The query part does not follow the course: an EN_MR request still carries this exact target, and
// the course shows up in the Locale header instead.
const std::string dictionaryTarget = "?Locale=HI?Accept=application/json&Api-Key=";
// The text the raising calls fail with when the server answers 204, or 200 with an empty body.
const QString somethingWentWrong = QStringLiteral("Something went wrong, please try again");

// Runs an operation and waits for its one completion.
template <typename Result, typename Operation>
Result awaitResult(Operation operation)
{
    // Filled at most once by the completion; the wait below ends as soon as it holds a value.
    std::optional<Result> result;
    operation([&](Result received) { result.emplace(std::move(received)); });
    EXPECT_TRUE(testing::waitUntil([&] { return result.has_value(); }));
    // The EXPECT above records a timeout as a failure but lets the test go on, so this throw is
    // what stops a caller from reading an empty result.
    if (!result)
        throw std::runtime_error("The operation never completed");
    return std::move(*result);
}

// The names of the headers the calls set, in the order they went out.
std::vector<std::string> callHeaders(const fake::RecordedRequest& request)
{
    std::vector<std::string> names;
    // Only the four headers these tests check are kept, so ElementsAre on the result checks both
    // which of them went out and their order, while any other header is ignored.
    for (const auto& [name, value] : request.headers) {
        if (name == "Api-Key" || name == "Locale" || name == "Accept" || name == "Authorization")
            names.push_back(name);
    }
    return names;
}

// Gives a readable text for an outcome's failure: an AppError's message, another std::exception's
// what(), or a marker when the outcome holds a value; an exception of any other type is not caught
// here and leaves the function.
template <typename T>
QString failureText(const Outcome<T>& outcome)
{
    if (outcome.hasValue())
        return QStringLiteral("<no failure>");
    try {
        std::rethrow_exception(outcome.error());
    } catch (const AppError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

// The three calls that raise, each reduced to "did it fail, and with which text".
struct RaisingCall {
    // Shown in SCOPED_TRACE output to tell the cases apart.
    const char* name;
    // The fake server path the call requests, under which the tests queue answers for it.
    std::string path;
    // Runs the call once and waits; gives nullopt on success, otherwise the failure's text.
    std::function<std::optional<QString>()> failure;
};

// The operation is copied into the returned function, so each call of it issues a fresh request
// and consumes one queued answer, as the empty-answer test relies on when it calls twice.
template <typename T, typename Operation>
std::function<std::optional<QString>()> failureOf(Operation operation)
{
    return [operation] {
        const auto outcome = awaitResult<Outcome<T>>(operation);
        return outcome.hasValue() ? std::nullopt : std::optional(failureText(outcome));
    };
}

// The order matters: the empty-answer test pairs each entry with the log lines at the same index.
// The lessons call runs on the shared Qt scheduler, and the lessons and configuration calls both
// ask for the HI course.
std::vector<RaisingCall> raisingCalls()
{
    auto& datasource = HomeRemoteDatasource::instance();
    return {
        {"version check", "check_version",
         failureOf<ForceUpdateModel>([&](auto done) { datasource.fetchWindowsUpdateForceInfo(done); })},
        {"lessons", "dictionary/lessons",
         failureOf<LessonModel>([&](auto done) { datasource.fetchLessonListFromServer(QStringLiteral("HI"), sharedQtScheduler(), done); })},
        {"configuration", "dictionary/other_master",
         failureOf<OtherMasterModel>([&](auto done) { datasource.fetchOtherMasterDataFromServer(QStringLiteral("HI"), done); })},
    };
}

class ContentCallsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server is shared between tests, so its recorded requests and queued answers start
        // afresh here; the exact request counts the tests expect depend on it.
        server.reset();
        // The document and archive calls send this as "Bearer token-7", while the version check
        // must leave it out.
        LocalSfStorage().setAccessToken(QStringLiteral("token-7"));
    }

    QString archiveAddress(const QString& course)
    {
        // downloadMediaContent reports only a text: the address on success and an empty QString on
        // any failure, as the failure test shows.
        return awaitResult<QString>([&](auto done) { datasource.downloadMediaContent(course, done); });
    }

    testing::FakeStores stores;
    fake::FakeServer& server = testing::sharedTestServer();
    HomeRemoteDatasource& datasource = HomeRemoteDatasource::instance();
};

TEST_F(ContentCallsTest, DocumentsAreAskedForWithTheFixedQueryAndTheCourseInLocale)
{
    // Nothing is queued, so the server answers from its sample course routes.
    const auto lessons = awaitResult<Outcome<LessonModel>>(
        [&](auto done) { datasource.fetchLessonListFromServer(QStringLiteral("EN_MR"), sharedQtScheduler(), done); });
    const auto configuration = awaitResult<Outcome<OtherMasterModel>>(
        [&](auto done) { datasource.fetchOtherMasterDataFromServer(QStringLiteral("EN_MR"), done); });

    // The sample course's English course with Marathi instructions came back decoded.
    ASSERT_TRUE(lessons.hasValue()) << failureText(lessons).toStdString();
    ASSERT_TRUE(configuration.hasValue()) << failureText(configuration).toStdString();
    std::vector<LessonBaseEntity> fetched;
    lessons.value().forEachLesson([&](LessonBaseEntity lesson) { fetched.push_back(std::move(lesson)); });
    ASSERT_FALSE(fetched.empty());
    // The first lesson's name arrives as the same non-ASCII text the sample holds, so the UTF-8
    // decoding is checked along the way.
    EXPECT_EQ(fetched.front().name, QStringLiteral("कीबोर्डची ओळख"));
    // Only the first character's English form is checked for the configuration document.
    EXPECT_EQ(configuration.value().characters.front().englishCharacter, QStringLiteral("a"));

    // Both document calls must build identical requests apart from the path; SCOPED_TRACE names
    // the path in any failure.
    for (const std::string path : {"dictionary/lessons", "dictionary/other_master"}) {
        SCOPED_TRACE(path);
        const auto requests = server.requests("GET", path);
        ASSERT_EQ(requests.size(), 1U);
        EXPECT_EQ(requests[0].target, "/api/v2/" + path + dictionaryTarget);
        EXPECT_THAT(callHeaders(requests[0]), ElementsAre("Api-Key", "Locale", "Accept", "Authorization"));
        EXPECT_EQ(requests[0].header("Locale"), "EN_MR");
        EXPECT_EQ(requests[0].header("Accept"), "application/json");
        EXPECT_EQ(requests[0].header("Api-Key"), testing::testApiKey);
        EXPECT_EQ(requests[0].header("Authorization"), "Bearer token-7");
    }
}

TEST_F(ContentCallsTest, VersionCheckGoesOutWithoutTheSessionOrACourse)
{
    const auto entry = awaitResult<Outcome<ForceUpdateModel>>([&](auto done) { datasource.fetchWindowsUpdateForceInfo(done); });

    // The sample route answers version "2.0.4" with the forced flag off.
    EXPECT_EQ(entry.value(), (ForceUpdateModel{"2.0.4", false}));
    const auto requests = server.requests("GET", "check_version");
    ASSERT_EQ(requests.size(), 1U);
    // No query string, and only Api-Key and Accept go out: neither the stored token nor a course
    // is sent.
    EXPECT_EQ(requests[0].target, "/api/v2/check_version");
    EXPECT_THAT(callHeaders(requests[0]), ElementsAre("Api-Key", "Accept"));
    EXPECT_EQ(requests[0].header("Api-Key"), testing::testApiKey);
}

TEST_F(ContentCallsTest, AnAnswerWithoutContentRaisesAndIsLogged)
{
    struct Expected {
        const char* emptyAnswerLine;
        const char* otherStatusLine;
    };
    // Index i of this table belongs to raisingCalls()[i]. The first text is logged for the empty
    // 200 answer and the second for the 204.
    const Expected lines[] = {
        {"Fetch force update windows version error  from server API Response: 200 with body ()",
         "Error in fetching windows force update state from server"},
        {"Fetch lesson list from server API Response: 200 with body ()", "Error in fetching lesson list from server"},
        {"Fetch other master data from server API Response: 200 with body ()", "Error in fetching other master data from server"},
    };
    const auto calls = raisingCalls();
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].name);
        testing::LogCapture log;
        // Two answers are queued for the same path and consumed in order: the 204 by the first
        // failure() call, and the empty 200 by the second.
        server.enqueueAnswer("GET", calls[i].path, {204, ""});
        server.enqueueAnswer("GET", calls[i].path, {200, "", "text/plain"});

        // Both answers end in the same user-facing text, even though they log different lines.
        EXPECT_EQ(calls[i].failure(), somethingWentWrong);
        EXPECT_EQ(calls[i].failure(), somethingWentWrong);
        // ElementsAre also proves each failure logs exactly one line, in answer order, with the
        // 204's line first.
        EXPECT_THAT(log.allLines(), ElementsAre(lines[i].otherStatusLine, lines[i].emptyAnswerLine));
    }
}

TEST_F(ContentCallsTest, BadAnswersFailWithoutCrashing)
{
    struct BadAnswer {
        const char* name;
        FakeAnswer answer;
        const char* failureStart;  // the start of the failure's text
    };
    // 100000 opening brackets followed by 100000 closing ones make a body whose only problem is
    // its depth. Under 200 it must fail as malformed JSON, under 500 it must fail on the status
    // alone, and neither may crash.
    const std::string deeplyNested = std::string(100000, '[') + std::string(100000, ']');
    // An empty failureStart matches any text with StartsWith, so those rows only check that the
    // call fails.
    const BadAnswer answers[] = {
        {"server error", {500, R"({"message":"Boom"})"}, "The server answered with status 500"},
        {"truncated JSON", {200, R"({"lessons":[{"id":1,"number":)"}, "The server answered with status 200 and a malformed JSON body"},
        {"nesting beyond any document", {200, deeplyNested}, "The server answered with status 200 and a malformed JSON body"},
        {"error answer nesting beyond any document", {500, deeplyNested}, "The server answered with status 500"},
        {"not JSON at all", {200, "<html>busy</html>", "text/html"}, ""},
        {"a JSON array", {200, "[]"}, ""},
        {"a wrong kind deep inside", {200, R"({"data":{"windows":{"version":7}},"lessons":[{"sub_lessons":"none"}],"characters":"none"})"}, ""},
    };
    // Every bad answer is tried against every raising call, 3 × 7 runs, and each run queues one
    // answer that its single request consumes.
    for (const auto& call : raisingCalls()) {
        for (const auto& bad : answers) {
            SCOPED_TRACE(std::string(call.name) + ": " + bad.name);
            server.enqueueAnswer("GET", call.path, bad.answer);

            const auto failure = call.failure();

            ASSERT_TRUE(failure.has_value());
            EXPECT_THAT(failure->toStdString(), StartsWith(bad.failureStart));
        }
    }
}

TEST_F(ContentCallsTest, ALessonsDocumentLargerThanItsSettingFailsAsWithoutAConnection)
{
    // The on-disk size of the sample HI lessons document, against which the limit is set.
    const qint64 sampleSize = QFile(QString::fromStdString(fake::sampleCourseFolder()) + "/HI/lessons.json").size();
    ASSERT_GT(sampleSize, 0);
    // With a sample of N bytes, a limit of N - 1 must fail with the ConnectionError kind of
    // HttpClientFailure, and a limit of N must succeed; so the limit admits a document of exactly
    // its size.
    for (const qint64 limit : {sampleSize - 1, sampleSize}) {
        SCOPED_TRACE(limit);
        qputenv("TAVRINEX_MAX_LESSONS_DOCUMENT_BYTES", QByteArray::number(limit));
        const auto outcome = awaitResult<Outcome<LessonModel>>(
            [&](auto done) { datasource.fetchLessonListFromServer(QStringLiteral("HI"), sharedQtScheduler(), done); });
        // Removed right after the call so later fetches run with the variable absent.
        qunsetenv("TAVRINEX_MAX_LESSONS_DOCUMENT_BYTES");

        bool connectionError = false;
        if (!outcome.hasValue()) {
            try {
                std::rethrow_exception(outcome.error());
            } catch (const HttpClientFailure& failure) {
                // Any other failure type leaves connectionError false, which fails the first
                // expectation for N - 1.
                connectionError = failure.kind() == HttpClientFailure::Kind::ConnectionError;
            } catch (...) {
            }
        }
        EXPECT_EQ(connectionError, limit < sampleSize) << failureText(outcome).toStdString();
        EXPECT_EQ(outcome.hasValue(), limit == sampleSize);
    }
}

TEST_F(ContentCallsTest, ArchiveAddressIsTheTopLevelZipFileMember)
{
    server.enqueueAnswer("GET", "generate_zip_content", {200, R"({"zip_file":"https://files.example/Tavrin-Data(HI).zip"})"});

    // Only a top-level zip_file text is taken as the address.
    EXPECT_EQ(archiveAddress(QStringLiteral("HI")), QStringLiteral("https://files.example/Tavrin-Data(HI).zip"));
    const auto requests = server.requests("GET", "generate_zip_content");
    ASSERT_EQ(requests.size(), 1U);
    // Unlike the document calls, the archive call sends no query string, but it carries the same
    // four headers in the same order.
    EXPECT_EQ(requests[0].target, "/api/v2/generate_zip_content");
    EXPECT_THAT(callHeaders(requests[0]), ElementsAre("Api-Key", "Locale", "Accept", "Authorization"));
    EXPECT_EQ(requests[0].header("Locale"), "HI");
}

TEST_F(ContentCallsTest, EveryFailureOfTheArchiveAddressGivesTheEmptyText)
{
    struct Failing {
        const char* name;
        FakeAnswer answer;
        std::vector<const char*> logLines;  // each line's start
    };
    // Every row must give an empty address and log exactly the listed number of lines. A 204 or an
    // empty 200 logs a status line and then an exception line with the generic text, while a 500
    // or a JSON problem logs only the exception line.
    const Failing failures[] = {
        {"nested under data", {200, R"({"data":{"zip_file":"https://files.example/a.zip"}})"},
         {"Exception accur in downloadMediaContent The required member \"zip_file\" is missing"}},
        {"not a text", {200, R"({"zip_file":12})"}, {"Exception accur in downloadMediaContent "}},
        {"204", {204, ""},
         {"Error in downloading media content from server",
          "Exception accur in downloadMediaContent Something went wrong, please try again"}},
        {"200 without a body", {200, "", "text/plain"},
         {"Download Media Content from server API Response: 200 with body ()",
          "Exception accur in downloadMediaContent Something went wrong, please try again"}},
        {"server error", {500, ""}, {"Exception accur in downloadMediaContent The server answered with status 500"}},
        {"truncated", {200, R"({"zip_file":"https://fi)"}, {"Exception accur in downloadMediaContent "}},
    };
    for (const auto& failing : failures) {
        SCOPED_TRACE(failing.name);
        testing::LogCapture log;
        server.enqueueAnswer("GET", "generate_zip_content", failing.answer);

        EXPECT_EQ(archiveAddress(QStringLiteral("HI")), QString());

        const QStringList lines = log.allLines();
        // The count is checked first so the prefix loop never indexes past the captured lines; on
        // a mismatch the whole log is printed.
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(failing.logLines.size())) << lines.join(u'\n').toStdString();
        for (size_t i = 0; i < failing.logLines.size(); ++i)
            EXPECT_THAT(lines[static_cast<qsizetype>(i)].toStdString(), StartsWith(failing.logLines[i]));
    }
}

TEST_F(ContentCallsTest, TheSampleCourseArchiveCanBeDownloadedFromItsAddress)
{
    // Nothing is queued, so the address comes from the sample course route.
    const QString address = archiveAddress(QStringLiteral("HI"));
    ASSERT_THAT(address.toStdString(), HasSubstr("/media/Tavrin-Data(HI).zip"));
    EXPECT_EQ(archiveAddress(QStringLiteral("DE")), QString());  // a course the sample lacks

    QNetworkAccessManager network;
    // The reply is declared after the manager, so it is destroyed before it; the address points at
    // the fake server, which must serve the archive itself.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
    ASSERT_TRUE(testing::waitUntil([&] { return reply->isFinished(); }));

    QFile archive(QString::fromStdString(fake::sampleCourseFolder()) + QStringLiteral("/HI/Tavrin-Data(HI).zip"));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    // The downloaded bytes must equal the archive file in the sample folder byte for byte.
    EXPECT_TRUE(reply->readAll() == archive.readAll());
}

}  // namespace
}  // namespace tavrinex
