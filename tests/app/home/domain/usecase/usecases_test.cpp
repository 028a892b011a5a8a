/*
 * Checks the use cases, which are thin wrappers over a repository operation each. Compile-time
 * asserts fix their number and require that each one can be built from a repository alone. The
 * server tests run each use case against the fake server through the ServerCallsTest fixture and
 * compare the method, route, target and body it sends. The local tests use the test database and
 * the preference storage. A virtual scheduler drives the repository's deferred work, and a
 * progress-table helper reads and writes progress rows.
 */
#include "app/home/data/datasource/server_calls_fixture.h"
#include "core/database/tables/sub_lesson_table.h"
#include "fake_server/sample_account.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/repo/home_repository.h"
#include "home/domain/usecase/configuration_loader_usecases.h"
#include "home/domain/usecase/content_call_usecases.h"
#include "home/domain/usecase/content_sync_usecases.h"
#include "home/domain/usecase/game_query_usecases.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "home/domain/usecase/preference_usecases.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "home/domain/usecase/progress_store_usecases.h"
#include "home/domain/usecase/session_usecases.h"
#include "platform/app_error.h"
#include "support/progress_table.h"
#include "support/table_rows.h"
#include "support/thrown_message.h"
#include "support/virtual_scheduler.h"

#include <gmock/gmock.h>

#include <tuple>

namespace tavrinex {
namespace {

using Completion = HomeRepositoryBase::ResponseCompletion;

// Every operation the other parts of the application reach, under its own name, each built over
// a repository alone.
using AllUseCases = std::tuple<
    ForceUpdateUsecase, LogoutUserUsecase, RefreshTokenUsecase, LoginUserUsecase, SignupUserUsecase,
    UserNameCheckUsercase, ForgotPasswordUsecase, ChangePasswordUsecase, EditUserOnServerUseCase,
    FetchLessonDataFromServerUsecase, FetchOtherMasterDataUsecase, DownloadMediaContentUsecase,
    UserLessonProgressStatusListUsecase, UserLessonProgressDetailsUsecase, SaveCurrentUserProgressOnServerUseCase,
    FetchNotificationListUsecase, MarkNotificationReadUsecase, ContactDovrelStatusListUsecase, ContactDovrelDetailsCase,
    ContactDovrelCancelCase, ContactDovrelUsercase, GetCertificateUsecase, WipeOldDataUsecase, SaveLessonDataUsecase,
    SaveOtherMasterDataUsecase, ExtractMediaUsecase, CreateSessionUsecase, ChangeCourseLanguageUseCase,
    SetDubiousKeysOnLocalUseCase, FetchUserByIdFromLocalUseCase, FetchAppStartingTuneUsecase, FetchSideAudioUsecase,
    FetchSoundConfigurationTableDataUsecase, FetchCharactersObjectsFromDatabaseUsecase, FetchExpectedInputTypeUsecase,
    FetchFeedbackMsgAndReinforcementDataUsecase, FetchDubiousKeyDataUsecase, FetchEvaluationDataUsecase,
    FetchIdleScenarioDataUsecase, FetchAudioFromDatabaseUsecase, FetchListOfLessonTypeObjectUsecase,
    FetchKeyStrokesDataUsecase, FetchConfigDataUsecase, FetchLessonDataFromLocalDbUsecase, FetchSubLessonListUsecase,
    FetchSubLessonListOfHelpLessonUsecase, FetchListOfTaskUsecase, FetchListOfSubTaskUsecase,
    FetchLessonProgressUsecase, FetchCurrentSublessonProgressUsecase, SaveUserProgressInDbUsecase,
    GetLastTestCompletedForLessonLockingUsecase, GetLastTestCompletedUsecase, FetchGameDetailsUseCase,
    FetchGameDifficultyDetailsUseCase, FetchGameLevelDetailsUseCase, FetchGameLevelStepsDetailsUseCase,
    FetchGameInstructionsDetailsUseCase>;
// The count pins the list. A use case added to or removed from it without changing this number
// stops the build.
static_assert(std::tuple_size_v<AllUseCases> == 58);
// The template lambda takes a null pointer only so it can deduce the tuple's types; the fold then
// requires each use case to be constructible from a HomeRepositoryBase reference.
static_assert([]<typename... Usecase>(std::tuple<Usecase...>*) {
    return (std::is_constructible_v<Usecase, HomeRepositoryBase&> && ...);
}(static_cast<AllUseCases*>(nullptr)));

class UsecasesTest : public testing::ServerCallsTest {
protected:
    void SetUp() override
    {
        ServerCallsTest::SetUp();
        LocalSfStorage().changeCourseLanguage("HI");
    }

    testing::VirtualScheduler scheduler;
    // The repository is built over the fixture's data source and the virtual scheduler, so
    // asynchronous steps run when the scheduler runs them.
    HomeRepository repository{datasource, scheduler};
    // Reads and inserts rows of the progress table in the fixture's database.
    testing::ProgressTable progress;
};

// One server case: a label, the use case call, the method and route key that identify the request,
// the full target it must carry, and the expected body. An empty body means the body is not
// compared.
struct ServerCase {
    const char* name;
    std::function<void(HomeRepository&, Completion)> call;
    std::string method;
    std::string route;
    std::string target;
    std::string body;
};

// The use cases whose repository operation or target is named differently from the use case
// are the ones a wrong wiring would hide in; each must reach its own address with its arguments
// in order.
TEST_F(UsecasesTest, ServerUseCasesReachTheirCallWithTheirArguments)
{
    // Login passes the password before the user name, in the use case's own parameter order. Page
    // arguments become page_no with per_page=10, and the certificate flag true becomes
    // type=master.
    const ServerCase cases[] = {
        {"login", [](auto& r, auto c) { LoginUserUsecase(r).call(fake::sampleAccount.password, fake::sampleAccount.userName, c); },
         "POST", "sessions/login", "/api/v2/sessions/login", ""},
        {"refresh", [](auto& r, auto c) { RefreshTokenUsecase(r).call("device-1", c); }, "POST", "sessions/refresh",
         "/api/v2/sessions/refresh", R"({"notification_token":"device-1"})"},
        {"forgot password", [](auto& r, auto c) { ForgotPasswordUsecase(r).call("asha01", c); }, "POST",
         "sessions/forgot_password", "/api/v2/sessions/forgot_password", R"({"username":"asha01"})"},
        {"change password", [](auto& r, auto c) { ChangePasswordUsecase(r).call("1357", c); }, "PUT",
         "user/change_password", "/api/v2/user/change_password", R"({"user":{"password":"1357"}})"},
        {"progress page", [](auto& r, auto c) { UserLessonProgressStatusListUsecase(r).call("2", c); }, "GET",
         "user_progress_trackings", "/api/v2/user_progress_trackings?per_page=10&page_no=2", ""},
        {"attempts", [](auto& r, auto c) { UserLessonProgressDetailsUsecase(r).call("31", c); }, "GET",
         "user_progress_trackings/31", "/api/v2/user_progress_trackings/31", ""},
        {"upload", [](auto& r, auto c) { SaveCurrentUserProgressOnServerUseCase(r).call({}, c); }, "POST",
         "user_progress_trackings", "/api/v2/user_progress_trackings", R"({"data":[]})"},
        {"notifications", [](auto& r, auto c) { FetchNotificationListUsecase(r).call("1", c); }, "GET",
         "notifications", "/api/v2/notifications?per_page=10&page_no=1", ""},
        {"mark as read", [](auto& r, auto c) { MarkNotificationReadUsecase(r).call("12", c); }, "PATCH",
         "notifications/12/mark_read", "/api/v2/notifications/12/mark_read", ""},
        {"support requests", [](auto& r, auto c) { ContactDovrelStatusListUsecase(r).call("3", c); }, "GET",
         "complaints", "/api/v2/complaints?per_page=10&page_no=3", ""},
        {"new support request",
         [](auto& r, auto c) { ContactDovrelUsercase(r).call("8", "No sound", "Lesson related issue", c); }, "POST",
         "complaints", "/api/v2/complaints",
         R"({"complaint":{"title":"Lesson related issue","description":"No sound","lesson_id":"8"}})"},
        {"support request details", [](auto& r, auto c) { ContactDovrelDetailsCase(r).call("5", c); }, "GET",
         "complaints/5", "/api/v2/complaints/5", ""},
        {"cancel", [](auto& r, auto c) { ContactDovrelCancelCase(r).call("5", c); }, "PATCH", "complaints/5/cancel",
         "/api/v2/complaints/5/cancel", ""},
        {"master certificate", [](auto& r, auto c) { GetCertificateUsecase(r).call(true, c); }, "GET",
         "generate_certificate", "/api/v2/generate_certificate?type=master", ""},
    };
    for (const ServerCase& serverCase : cases) {
        SCOPED_TRACE(serverCase.name);
        // sentAlone is given the expected method and route and yields the request sent for them,
        // whose target and body are then checked.
        const auto request = sentAlone([&](Completion completion) { serverCase.call(repository, completion); },
                                       serverCase.method, serverCase.route);
        EXPECT_EQ(request.target, serverCase.target);
        if (!serverCase.body.empty()) {
            EXPECT_EQ(request.body, serverCase.body);
        }
    }
}

TEST_F(UsecasesTest, AServerFailureReachesTheCallerUnchanged)
{
    // The server answers the notification list with a 500 status and a message.
    server.enqueueAnswer("GET", "notifications", {500, R"({"message":"Boom"})"});

    const auto outcome = run([&](Completion c) { FetchNotificationListUsecase(repository).call("1", c); });

    // The test expects the failure to carry the server's "Boom" message together with the code
    // 400.
    EXPECT_EQ(testing::failureValue(outcome), (APIFailedResponse{"Boom", 400}));
}

TEST_F(UsecasesTest, CurrentProgressComesFromTheStoreOrTheServerByTheFlag)
{
    FetchCurrentSublessonProgressUsecase usecase(repository);
    const auto ask = [&](bool fromLocal) {
        return testing::awaitCall<CurrentSublessonProgress>([&](auto c) { usecase.call(fromLocal, c); });
    };

    // With fromLocal true the answer comes from the progress store; an empty store gives nullopt
    // and not an error.
    EXPECT_EQ(std::get<std::optional<UserProgressTableData>>(ask(true).value()), std::nullopt);

    progress.insert(testing::ProgressTable::row("hi", "44"));
    // After a row for sub-lesson 44 is inserted, the same local query returns that row.
    const auto newest = std::get<std::optional<UserProgressTableData>>(ask(true).value());
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->sublesson_id, "44");

    server.enqueueAnswer("GET", "user_progress_trackings/current_progress", {500, R"({"message":"Not here"})"});
    // With fromLocal false the server is asked, and its failure comes back inside the APIResponse
    // alternative of the result and is not thrown.
    const APIResponse answer = std::get<APIResponse>(ask(false).value());
    ASSERT_NE(answer.failure(), nullptr);
    EXPECT_EQ(*answer.failure(), (APIFailedResponse{"Not here", 400}));
}

TEST_F(UsecasesTest, LocalUseCasesAnswerFromTheDatabaseAndPassErrorsOn)
{
    testing::insertRow<SubLessonTable>(datasource.database(), {{"server_id", QString("s1")}, {"lesson_type_id", QString("3")},
                                                      {"course_language_id", QString("HI")}});
    testing::insertRow<SubLessonTable>(datasource.database(), {{"server_id", QString("s2")}, {"lesson_type_id", QString("4")},
                                                      {"course_language_id", QString("HI")}});
    // Only the sub-lesson with lesson type 3 is returned, so the lesson type filters the list.
    const auto help = FetchSubLessonListOfHelpLessonUsecase(repository).call("HI", "3");
    ASSERT_EQ(help.size(), 1U);
    EXPECT_EQ(help.front().serverId, "s1");

    // Saving one progress row reports 1 and leaves exactly one row in the table.
    EXPECT_EQ(SaveUserProgressInDbUsecase(repository).call(testing::ProgressTable::row("hi", "s1")), 1);
    EXPECT_EQ(progress.rows().size(), 1U);

    // Asking for a test id not in the given list, here an empty one, throws with a message that
    // names the test.
    EXPECT_EQ(testing::thrownMessage([&] { GetLastTestCompletedUsecase(repository).call({}, "t9", "s9"); }),
              "The test t9 is not among the tests");
}

TEST_F(UsecasesTest, PreferenceUseCasesWriteThroughTheStorage)
{
    ChangeCourseLanguageUseCase(repository).call("EN_MR");
    SetDubiousKeysOnLocalUseCase(repository).call(3, 5);

    // Each setter writes through to LocalSfStorage, so a fresh storage object reads back the
    // values that were set.
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "EN_MR");
    EXPECT_EQ(LocalSfStorage().getBackSlashKeyRowPosition(), 3);
    EXPECT_EQ(LocalSfStorage().getDeleteKeyRowPosition(), 5);
}

}  // namespace
}  // namespace tavrinex
