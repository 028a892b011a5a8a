/*
 * Tests HomeRemoteDatasource's calls for progress, notifications, complaints and certificates
 * against the fixture's fake server, which records every request by method and route. Progress
 * rows are stored through ProgressTable and uploaded. An upload the server refuses is kept in the
 * unsent table and sent again with its original body and course, either when the whole progress
 * list is fetched, before local progress is replaced, or after the next save the server accepts.
 * Records refused with status 422 are set aside, and unsent records stay with the learner who was
 * signed in when they were made.
 */
#include "fake_server/sample_account.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/progress_upload_body.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/model/contact_dovrel_details_model.h"
#include "home/data/model/user_progress_model.h"
#include "support/log_capture.h"
#include "support/manual_clock.h"
#include "support/progress_table.h"
#include "server_calls_fixture.h"

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using Completion = HomeRemoteDatasource::ResponseCompletion;
using namespace std::chrono;

// Stores HI as the course after the base setup, so calls that send the stored course send Locale
// "HI" by default.
class ProgressCallsTest : public testing::ServerCallsTest {
protected:
    void SetUp() override
    {
        ServerCallsTest::SetUp();
        LocalSfStorage().changeCourseLanguage("HI");
    }

    // Reads and writes the local progress rows in the fixture's database.
    testing::ProgressTable progress;
};

// route is the path the fake server records the request under; target is the full path with its
// query that the request must carry; body is the exact text expected, empty when the call sends no
// body.
struct RequestCase {
    const char* name;
    std::function<void(HomeRemoteDatasource&, Completion)> call;
    std::string method;
    std::string route;
    std::string target;
    bool storedLocale;  // else "MR"
    std::string body;
};

TEST_F(ProgressCallsTest, EachCallSendsItsAddressLocaleAndBody)
{
    const RequestCase cases[] = {
        {"upload of nothing", [](auto& d, auto c) { d.saveCurrentSublessonProgressOnServer({}, c); }, "POST",
         "user_progress_trackings", "/api/v2/user_progress_trackings", true, R"({"data":[]})"},
        {"progress page 2", [](auto& d, auto c) { d.fetchUserLessonProgressList("2", c); }, "GET", "user_progress_trackings",
         "/api/v2/user_progress_trackings?per_page=10&page_no=2", true, ""},
        {"whole progress list", [](auto& d, auto c) { d.fetchUserLessonProgressList(std::nullopt, c); }, "GET",
         "user_progress_trackings", "/api/v2/user_progress_trackings", true, ""},
        {"attempts", [](auto& d, auto c) { d.fetchLessonProgressAttemptsListFromServer("31", c); }, "GET",
         "user_progress_trackings/31", "/api/v2/user_progress_trackings/31", true, ""},
        {"current progress", [](auto& d, auto c) { d.fetchCurrentSublessonProgressFromServer(c); }, "GET",
         "user_progress_trackings/current_progress", "/api/v2/user_progress_trackings/current_progress", true, ""},
        {"notifications", [](auto& d, auto c) { d.fetchNotificationList("1", c); }, "GET", "notifications",
         "/api/v2/notifications?per_page=10&page_no=1", false, ""},
        {"mark as read", [](auto& d, auto c) { d.markAsReadNotificationOnServer("12", c); }, "PATCH",
         "notifications/12/mark_read", "/api/v2/notifications/12/mark_read", false, ""},
        {"support requests", [](auto& d, auto c) { d.fetchComplaintList("3", c); }, "GET", "complaints",
         "/api/v2/complaints?per_page=10&page_no=3", false, ""},
        {"new support request", [](auto& d, auto c) { d.postComplaintData("8", "No sound", "Lesson related issue", c); },
         "POST", "complaints", "/api/v2/complaints", true,
         R"({"complaint":{"title":"Lesson related issue","description":"No sound","lesson_id":"8"}})"},
        {"support request details", [](auto& d, auto c) { d.fetchComplaintDetails("5", c); }, "GET", "complaints/5",
         "/api/v2/complaints/5", true, ""},
        {"cancel", [](auto& d, auto c) { d.cancelComplaint("5", c); }, "PATCH", "complaints/5/cancel",
         "/api/v2/complaints/5/cancel", false, ""},
        {"certificate", [](auto& d, auto c) { d.getCertificateUrl(false, c); }, "GET", "generate_certificate",
         "/api/v2/generate_certificate", true, ""},
        {"master certificate", [](auto& d, auto c) { d.getCertificateUrl(true, c); }, "GET", "generate_certificate",
         "/api/v2/generate_certificate?type=master", true, ""},
    };
    // Each case runs twice, once with HI stored and once with the stored course key removed.
    // Without a course, calls that send the stored course send no Locale header, while
    // fixed-locale calls still send "MR". For example, "attempts" sends no Locale, and
    // "notifications" sends "MR".
    for (const std::optional<QString>& courseLanguage : {std::optional<QString>("HI"), std::optional<QString>()}) {
        if (courseLanguage)
            LocalSfStorage().changeCourseLanguage(*courseLanguage);
        else
            stores.preferences.remove("current_course_language_client_release_2");
        for (const auto& requestCase : cases) {
            SCOPED_TRACE(std::string(requestCase.name) + (courseLanguage ? " with a course" : " without a course"));
            // The request the case's call made on its method and route, compared field by field
            // below.
            const auto request = sentAlone([&](Completion completion) { requestCase.call(datasource, completion); },
                                           requestCase.method, requestCase.route);
            EXPECT_EQ(request.target, requestCase.target);
            const std::optional<std::string> locale =
                !requestCase.storedLocale ? std::optional<std::string>("MR")
                                          : (courseLanguage ? std::optional(courseLanguage->toStdString()) : std::nullopt);
            EXPECT_EQ(request.header("Locale"), locale);
            // Every call, with or without a stored course, carries the test API key and asks for
            // JSON.
            EXPECT_EQ(request.header("Api-Key"), testing::testApiKey);
            EXPECT_EQ(request.header("Accept"), "application/json");
            EXPECT_EQ(request.body, requestCase.body);
        }
    }
}

TEST_F(ProgressCallsTest, IdsAndPageNumbersCannotChangeTheAddress)
{
    // The answer is queued under the literal route "complaints/a/b", and the request is recorded
    // there too, but its target shows the '/' sent as %2F, keeping the id in one path segment.
    server.enqueueAnswer("GET", "complaints/a/b", {200, R"({"data":{"complaint":{"id":1}}})"});
    run([&](Completion c) { datasource.fetchComplaintDetails("a/b", c); });
    // The '&' and '=' of the page number are encoded into the page_no value, so per_page stays 10.
    run([&](Completion c) { datasource.fetchNotificationList("1&per_page=1000", c); });

    EXPECT_EQ(onlyRequest("GET", "complaints/a/b").target, "/api/v2/complaints/a%2Fb");
    EXPECT_EQ(onlyRequest("GET", "notifications").target, "/api/v2/notifications?per_page=10&page_no=1%26per_page%3D1000");
}

TEST_F(ProgressCallsTest, UploadSendsEveryRowInOrder)
{
    // The first row is in progress with lesson_completed 0, which is sent as false, and carries a
    // time with 123 milliseconds. The second row keeps ProgressTable's defaults, which the body
    // shows as completed and true. Rows appear in the order they were inserted.
    auto first = testing::ProgressTable::row("hi", "9");
    first.last_update_at_local = QDateTime::fromMSecsSinceEpoch(1714552200123);
    first.status = "in_progress";
    first.lesson_completed = 0;
    progress.insert(first);
    progress.insert(testing::ProgressTable::row("hi", "10"));

    run([&](Completion c) { datasource.saveCurrentSublessonProgressOnServer(progress.rows(), c); });

    EXPECT_EQ(onlyRequest("POST", "user_progress_trackings").body,
              R"({"data":[{"lesson_id":"3","sub_lesson_id":"9","status":"in_progress","lesson_completed":false,)"
              R"("created_time":"2024-05-01 08:30:00.000Z","marks":0,"speed":12.5,"accuracy":95.0},)"
              R"({"lesson_id":"3","sub_lesson_id":"10","status":"completed","lesson_completed":true,)"
              R"("created_time":"2024-05-01 08:30:00.000Z","marks":0,"speed":12.5,"accuracy":95.0}]})");
}

TEST_F(ProgressCallsTest, EachLearnerGetsOnlyTheProgressSentUnderTheirOwnLogin)
{
    const auto logIn = [&](const fake::SampleAccount& account) {
        run([&](Completion c) { datasource.loginUser(account.password, account.userName, c); });
    };
    // The sub-lessons of lesson 3's attempts, as the signed-in learner gets them.
    const auto attemptedSubLessons = [&] {
        // dump() gives JSON text, so a numeric sub_lesson_id of 9 comes out as "9"; a string id
        // would keep its quotes.
        const auto data = testing::successValue<JsonValue>(
            run([&](Completion c) { datasource.fetchLessonProgressAttemptsListFromServer("3", c); }));
        std::vector<std::string> subLessons;
        for (const JsonValue& attempt : data["data"]["user_progress_trackings"])
            subLessons.push_back(attempt["sub_lesson_id"].dump());
        return subLessons;
    };
    // Progress uploaded under the locking account must appear only in that account's history of
    // lesson 3.
    logIn(fake::lockingSampleAccount);
    progress.insert(testing::ProgressTable::row("hi", "10"));
    run([&](Completion c) { datasource.saveCurrentSublessonProgressOnServer(progress.rows(), c); });

    // The sample account has its own history of that lesson and nothing of the other's.
    logIn(fake::sampleAccount);
    EXPECT_THAT(attemptedSubLessons(), ::testing::ElementsAre("9"));
    logIn(fake::lockingSampleAccount);
    EXPECT_THAT(attemptedSubLessons(), ::testing::ElementsAre("10"));
}

// The row has no local time, so created_time comes from the clock. 123456 µs prints six fraction
// digits, 123000 µs prints ".123", and zero prints ".000". lesson_completed 1 is sent as true, and
// marks is always 0.
TEST(ProgressUploadBody, ARowWithoutATimeIsSentWithTheCurrentTimeInUtc)
{
    const std::pair<WallTime, const char*> cases[] = {
        {WallTime(seconds(1714552200) + microseconds(123456)), "2024-05-01 08:30:00.123456Z"},
        {WallTime(seconds(1714552200) + microseconds(123000)), "2024-05-01 08:30:00.123Z"},
        {WallTime(seconds(1714552200)), "2024-05-01 08:30:00.000Z"},
    };
    auto row = UserProgressTableData{.lesson_id = "3", .status = "completed", .sublesson_id = "9", .lesson_completed = 1,
                                     .last_update_at_local = std::nullopt};
    for (const auto& [now, text] : cases) {
        SCOPED_TRACE(text);
        const testing::ManualClock clock(now);
        const JsonValue object = progressUploadBody({row}, clock)["data"][0];
        EXPECT_EQ(object["created_time"], text);
        EXPECT_EQ(object["lesson_completed"], true);
        EXPECT_EQ(object["marks"], 0);
    }
}

TEST_F(ProgressCallsTest, TheWholeListReplacesLocalProgressOnlyOnceItsPageHasDecoded)
{
    // Only the last answer decodes as a page of the whole list; each of the others must leave
    // every local row in place and give no success value.
    const std::pair<fake::FakeAnswer, bool> cases[] = {
        {{500, R"({"message":"Boom"})"}, false},
        {{200, R"({"data":{"user_progress_trackings":[{"sub_lesson_id":9}]}})"}, false},  // no lesson_id
        {{200, R"({"data":{"total_count":3}})"}, false},
        {{200, R"({"message":"no data"})"}, false},
        {{200, R"({"data":{"user_progress_trackings":[],"total_count":0}})"}, true},
    };
    // Rows are inserted each round and not removed by the failing rounds, so rowsBefore counts the
    // rows left by earlier rounds too. Only the decoding round empties the table, across both
    // courses.
    for (const auto& [answer, deleted] : cases) {
        SCOPED_TRACE(answer.body);
        progress.insert(testing::ProgressTable::row("hi", "9"));
        progress.insert(testing::ProgressTable::row("mr", "4"));
        server.enqueueAnswer("GET", "user_progress_trackings", answer);
        const auto rowsBefore = progress.rows().size();

        const auto outcome = run([&](Completion c) { datasource.fetchUserLessonProgressList(std::nullopt, c); });

        EXPECT_EQ(progress.rows().size(), deleted ? 0U : rowsBefore);
        EXPECT_EQ(outcome.hasValue() && outcome.value().success() != nullptr, deleted);
    }
}

TEST_F(ProgressCallsTest, AFailedUploadIsSentAgainAsItWasForItsCourseBeforeTheWholeListAndKeepsItsSubLesson)
{
    const fake::FakeAnswer refused{500, R"({"message":"Boom"})"};
    // A sub-lesson's row stored and uploaded in the course, the server refusing it.
    const auto upload = [&](const QString& course, const QString& subLesson) {
        LocalSfStorage().changeCourseLanguage(course);
        progress.insert(testing::ProgressTable::row(course.toLower(), subLesson));
        server.enqueueAnswer("POST", "user_progress_trackings", refused);
        run([&](Completion c) { datasource.saveCurrentSublessonProgressOnServer({progress.rows().back()}, c); });
        return server.requests("POST", "user_progress_trackings").back().body;
    };
    const auto stored = [&] {
        QStringList rows;
        for (const UserProgressTableData& row : progress.rows())
            rows << row.language + u':' + row.sublesson_id;
        return rows;
    };
    const std::string inHindi = upload("HI", "9");
    const std::string inEnglish = upload("EN_MR", "11");
    // Never uploaded in this test, so it is not in the unsent table and is only one of the local
    // rows the whole list replaces.
    progress.insert(testing::ProgressTable::row("mr", "4"));  // acknowledged long ago
    LocalSfStorage().changeCourseLanguage("HI");

    // Each is sent again with its course, in the order sent; the Hindi one is refused again.
    server.enqueueAnswer("POST", "user_progress_trackings", refused);
    run([&](Completion c) { datasource.fetchUserLessonProgressList(std::nullopt, c); });
    auto sent = server.requests("POST", "user_progress_trackings");
    // Two original uploads plus two resends.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2].body, inHindi);
    // Each resend carries the course of its own record, EN_MR for the second, even though HI is
    // the stored course.
    EXPECT_EQ(sent[2].header("Locale"), "HI");
    EXPECT_EQ(sent[3].body, inEnglish);
    EXPECT_EQ(sent[3].header("Locale"), "EN_MR");
    // The refused row's sub-lesson keeps its row; the rest make way for the server's list.
    EXPECT_EQ(stored(), QStringList{"hi:9"});

    // Nothing is refused now, so the Hindi record goes through as the fifth POST and its local row
    // is then replaced too.
    run([&](Completion c) { datasource.fetchUserLessonProgressList(std::nullopt, c); });
    sent = server.requests("POST", "user_progress_trackings");
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[4].body, inHindi);
    EXPECT_TRUE(stored().isEmpty());
    // With nothing left unsent, a third fetch posts nothing.
    run([&](Completion c) { datasource.fetchUserLessonProgressList(std::nullopt, c); });
    EXPECT_EQ(server.requests("POST", "user_progress_trackings").size(), 5u);
    EXPECT_TRUE(datasource.unsentProgressTable().select().empty());
}

// The start of sub-lesson 9 is refused, and then its completed row is accepted. The next fetch
// sends no third POST, so the queued start is dropped once the end of its sub-lesson has been
// taken.
TEST_F(ProgressCallsTest, AStartTheServerRefusedIsNotSentAfterItsSubLessonsEndWasTaken)
{
    auto start = testing::ProgressTable::row("hi", "9");
    start.status = "in_progress";
    start.lesson_completed = 0;
    const auto upload = [&] {
        run([&](Completion c) { datasource.saveCurrentSublessonProgressOnServer({progress.rows().back()}, c); });
    };
    progress.insert(start);
    server.enqueueAnswer("POST", "user_progress_trackings", {500, R"({"message":"Boom"})"});
    upload();
    progress.insert(testing::ProgressTable::row("hi", "9"));
    upload();
    run([&](Completion c) { datasource.fetchUserLessonProgressList(std::nullopt, c); });
    EXPECT_EQ(server.requests("POST", "user_progress_trackings").size(), 2u);
}

// A learner signed in on the server and on this computer, as the login screen leaves them.
void signIn(HomeRemoteDatasource& datasource, const fake::SampleAccount& account)
{
    // Signs in on the server, stores the session locally, and ties local progress to that
    // learner's id, as the login screen does.
    const auto answer = testing::successValue<JsonValue>(
        testing::awaitCall<APIResponse>([&](Completion c) { datasource.loginUser(account.password, account.userName, c); }));
    LocalSfStorage().createUserSession(answer);
    datasource.claimProgressFor(*LocalSfStorage().fetchCurrentActiveUserId());
}

// The sub-lessons of lesson 3's attempts the server holds for the signed-in learner.
std::vector<std::string> attemptedSubLessonsOfLesson3(HomeRemoteDatasource& datasource)
{
    // Same reading as the lambda in EachLearnerGetsOnlyTheProgressSentUnderTheirOwnLogin, taken
    // with a sign-in that also sets up the local session.
    const auto data = testing::successValue<JsonValue>(
        testing::awaitCall<APIResponse>([&](Completion c) { datasource.fetchLessonProgressAttemptsListFromServer("3", c); }));
    std::vector<std::string> subLessons;
    for (const JsonValue& attempt : data["data"]["user_progress_trackings"])
        subLessons.push_back(attempt["sub_lesson_id"].dump());
    return subLessons;
}

TEST_F(ProgressCallsTest, ARecordWhoseAnswerWasLostIsSentAgainByteForByteAndTheServerKeepsItOnce)
{
    signIn(datasource, fake::lockingSampleAccount);
    progress.insert(testing::ProgressTable::row("hi", "10"));
    // The saved row as the lesson hands it over, its time to the millisecond.
    UserProgressTableData row = progress.rows()[0];
    row.last_update_at_local = QDateTime::fromMSecsSinceEpoch(1714552200123);
    // afterUsualWork makes the server store the record and then answer 500, as if the answer had
    // been lost on the way back.
    fake::FakeAnswer stored{500, R"({"message":"Boom"})"};
    stored.afterUsualWork = true;
    server.enqueueAnswer("POST", "user_progress_trackings", stored);
    run([&](Completion c) { datasource.saveCurrentSublessonProgressOnServer({row}, c); });

    run([&](Completion c) { datasource.fetchUserLessonProgressList(std::nullopt, c); });

    const auto sent = server.requests("POST", "user_progress_trackings");
    ASSERT_EQ(sent.size(), 2u);
    // The resend must match the first body exactly, the .123 milliseconds included, and the
    // server's history then holds sub-lesson 10 once, not twice.
    EXPECT_THAT(sent[0].body, ::testing::HasSubstr(R"("created_time":"2024-05-01 08:30:00.123Z")"));
    EXPECT_EQ(sent[1].body, sent[0].body);
    EXPECT_THAT(attemptedSubLessonsOfLesson3(datasource), ::testing::ElementsAre("10"));
    EXPECT_TRUE(datasource.unsentProgressTable().select().empty());
}

TEST_F(ProgressCallsTest, UnsentProgressStaysItsLearnersThroughAnotherLearnersLoginAndGoesAtTheirNext)
{
    signIn(datasource, fake::lockingSampleAccount);
    progress.insert(testing::ProgressTable::row("hi", "10"));
    server.enqueueAnswer("POST", "user_progress_trackings", {500, R"({"message":"Boom"})"});
    run([&](Completion c) { datasource.saveCurrentSublessonProgressOnServer(progress.rows(), c); });
    const std::string firstSend = server.requests("POST", "user_progress_trackings").front().body;

    // Another learner on the same computer neither sends it nor loses it, nor sees it as theirs.
    signIn(datasource, fake::sampleAccount);
    EXPECT_TRUE(progress.rows().empty());
    run([&](Completion c) { datasource.fetchUserLessonProgressList(std::nullopt, c); });
    EXPECT_EQ(server.requests("POST", "user_progress_trackings").size(), 1u);
    EXPECT_EQ(datasource.unsentProgressTable().select().size(), 1u);
    EXPECT_THAT(attemptedSubLessonsOfLesson3(datasource), ::testing::ElementsAre("9"));

    // Back on this computer, the learner has the sub-lesson again, and the server gets it.
    signIn(datasource, fake::lockingSampleAccount);
    ASSERT_EQ(progress.rows().size(), 1u);
    EXPECT_EQ(progress.rows()[0].sublesson_id, "10");
    EXPECT_EQ(progress.rows()[0].status, "completed");
    testing::awaitCall<bool>([&](std::function<void(Outcome<bool>)> c) { datasource.sendUnsentProgress([c] { c(true); }); });
    const auto sent = server.requests("POST", "user_progress_trackings");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, firstSend);
    EXPECT_THAT(attemptedSubLessonsOfLesson3(datasource), ::testing::ElementsAre("10"));
    EXPECT_TRUE(datasource.unsentProgressTable().select().empty());
}

TEST_F(ProgressCallsTest, WhatWaitsIsSentOnceTheServerTakesTheNextSave)
{
    const auto save = [&](const QString& subLesson) {
        progress.insert(testing::ProgressTable::row("hi", subLesson));
        run([&](Completion c) { datasource.saveCurrentSublessonProgressOnServer({progress.rows().back()}, c); });
    };
    // Only the first save is refused. The second is accepted and the waiting record follows it,
    // making three POSTs, the third equal to the first.
    server.enqueueAnswer("POST", "user_progress_trackings", {500, R"({"message":"Boom"})"});
    save("9");
    save("10");

    const auto sent = server.requests("POST", "user_progress_trackings");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].body, sent[0].body);
    EXPECT_TRUE(datasource.unsentProgressTable().select().empty());
}

TEST_F(ProgressCallsTest, ARecordRefusedForGoodIsSetAsideAndTheRestGoOn)
{
    const testing::LogCapture log;
    const fake::FakeAnswer unavailable{500, R"({"message":"Boom"})"};
    const fake::FakeAnswer refused{422, R"({"message":"Unknown sub-lesson"})"};
    // Both sub-lessons are refused with 500, so both records wait in the unsent table.
    for (const char* subLesson : {"9", "10"}) {
        progress.insert(testing::ProgressTable::row("hi", subLesson));
        server.enqueueAnswer("POST", "user_progress_trackings", unavailable);
        run([&](Completion c) { datasource.saveCurrentSublessonProgressOnServer({progress.rows().back()}, c); });
    }
    // The batch of both is refused; alone, only the first one is.
    server.enqueueAnswer("POST", "user_progress_trackings", refused);
    server.enqueueAnswer("POST", "user_progress_trackings", refused);
    // POSTs 3 and 4 are the records sent one at a time after the batch, POST 2, was refused.
    // Sub-lesson 9 takes the second 422, and 10 takes the server's usual answer.
    run([&](Completion c) { datasource.fetchUserLessonProgressList(std::nullopt, c); });

    const auto sent = server.requests("POST", "user_progress_trackings");
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[3].body, sent[0].body);
    EXPECT_EQ(sent[4].body, sent[1].body);
    // Only sub-lesson 9 stays, with the status it was refused with.
    const auto unsent = datasource.unsentProgressTable().select();
    ASSERT_EQ(unsent.size(), 1u);
    EXPECT_EQ(unsent[0].sublesson_id, "9");
    EXPECT_EQ(unsent[0].refused_status, 422);
    EXPECT_THAT(log.allLines().join('\n').toStdString(), ::testing::HasSubstr("refused a progress record for good (status 422)"));

    // Set aside, it is not sent again.
    run([&](Completion c) { datasource.fetchUserLessonProgressList(std::nullopt, c); });
    EXPECT_EQ(server.requests("POST", "user_progress_trackings").size(), 5u);
}

TEST_F(ProgressCallsTest, APageNumberLeavesLocalProgressAlone)
{
    progress.insert(testing::ProgressTable::row("hi", "9"));
    // A page number fetches one page only; unlike the whole list, it removes no local rows.
    run([&](Completion c) { datasource.fetchUserLessonProgressList("1", c); });
    EXPECT_EQ(progress.rows().size(), 1U);
}

TEST_F(ProgressCallsTest, DecodedResults)
{
    // The current-progress answer is a list of two; the ids are read as numbers, so 11 decodes to
    // 11.
    server.enqueueAnswer("GET", "user_progress_trackings/current_progress",
                         {200, R"({"data":[{"lesson_id":3,"sub_lesson_id":9},{"lesson_id":4,"sub_lesson_id":11}]})"});
    const auto current =
        testing::successValue<std::vector<UserProgressModel>>(run([&](Completion c) { datasource.fetchCurrentSublessonProgressFromServer(c); }));
    ASSERT_EQ(current.size(), 2U);
    EXPECT_EQ(current[1].subLessonId, 11);

    // uniqueId and languageCode come from the fake server's answer for complaint 5; the cancel and
    // new-complaint answers are returned as raw JSON.
    const auto details =
        testing::successValue<ContactDovrelDetailsModel>(run([&](Completion c) { datasource.fetchComplaintDetails("5", c); }));
    EXPECT_EQ(details.uniqueId, "CR-5");
    EXPECT_EQ(details.languageCode, "MR");

    EXPECT_EQ(testing::successValue<JsonValue>(run([&](Completion c) { datasource.cancelComplaint("5", c); })),
              JsonValue::parse(R"({"status":"cancelled"})"));
    EXPECT_EQ(testing::successValue<JsonValue>(run([&](Completion c) { datasource.postComplaintData("8", "d", "t", c); }))["id"], 6);
}

TEST_F(ProgressCallsTest, AnAnswerWithoutTheMemberReadRaises)
{
    const std::tuple<std::string, std::string, std::string, std::function<void(Completion)>> cases[] = {
        {"GET", "user_progress_trackings/current_progress", R"({"other":1})",
         [&](Completion c) { datasource.fetchCurrentSublessonProgressFromServer(c); }},
        {"POST", "complaints", R"({"other":1})", [&](Completion c) { datasource.postComplaintData("8", "d", "t", c); }},
        {"GET", "complaints/5", R"({"data":{"other":1}})", [&](Completion c) { datasource.fetchComplaintDetails("5", c); }},
        {"PATCH", "complaints/5/cancel", R"({"other":1})", [&](Completion c) { datasource.cancelComplaint("5", c); }},
    };
    // Each answer lacks the member its decoder reads, so reading the outcome's value throws
    // AppError.
    for (const auto& [method, path, body, call] : cases) {
        SCOPED_TRACE(path);
        server.enqueueAnswer(method, path, {200, body});
        EXPECT_THROW(run(call).value(), AppError);
    }
}

}  // namespace
}  // namespace tavrinex
