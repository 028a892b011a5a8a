/*
 * Tests decoding from JSON for four small server records. FinalUserDetailsModel is checked for the
 * defaults it fills in for missing members and for the exception type each bad member raises.
 * UserProgressModel is built against a manual clock, which supplies the timestamps the record
 * leaves out; its page wrapper adds the model's error prefix once more for each level of nesting.
 * ForceUpdateModel and DownloadMediaModel require their members with exact types and at the top
 * level.
 */
#include "home/data/model/download_media_model.h"
#include "home/data/model/final_user_details_model.h"
#include "home/data/model/force_update_model.h"
#include "home/data/model/user_progress_model.h"

#include "platform/app_error.h"
#include "platform/format_error.h"
#include "support/manual_clock.h"

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using namespace std::chrono;
using ::testing::StartsWith;

// ordered_json keeps members in document order, which is the form the models' fromJson functions
// are given here.
nlohmann::ordered_json parse(const char* text) { return nlohmann::ordered_json::parse(text); }

// The instant the user details model gives for a date that is missing or null; the tests pair it
// with a true flag in DateTime.
const Microseconds unsetDate = Microseconds(sys_days(year(-1) / 11 / 30));

TEST(FinalUserDetailsModelTest, MissingMembersTakeTheirDefaults)
{
    // A missing member and a member that holds null must give the same defaults, so both documents
    // are checked in one loop.
    for (const char* user : {R"({"topics":[]})", R"({"topics":[],"user_type":null,"dob":null,"name":null})"}) {
        SCOPED_TRACE(user);
        const auto model = FinalUserDetailsModel::fromJson(parse(user));
        EXPECT_EQ(model.id, 0);
        EXPECT_EQ(model.name, QString());
        EXPECT_EQ(model.userType, QStringLiteral("Individual"));
        EXPECT_EQ(model.dob, (DateTime{unsetDate, true}));
        EXPECT_EQ(model.createdAt, (DateTime{unsetDate, true}));
        // Latitude keeps the JSON kind it arrives as. It is empty text when absent and the number
        // 18.5 in the full object, and longitude likewise stays the text "73.8".
        EXPECT_EQ(model.latitude, "");
        EXPECT_TRUE(model.topics.isEmpty());
        EXPECT_FALSE(model.lessonLockingFlag);
    }
}

TEST(FinalUserDetailsModelTest, FullUserObject)
{
    const auto model = FinalUserDetailsModel::fromJson(parse(
        R"({"id":7,"name":"Asha","email":"a@b.c","mobile":"99","created_at":"2024-01-02T03:04:05.000Z",
            "device_id":"d1","pin":"4711","gender":"F","latitude":18.5,"longitude":"73.8","user_type":"Institute",
            "dob":"2000-05-06T00:00:00.000Z","state":"MH","topics":["a","b"],"lesson_locking_flag":true,
            "role_id":3,"language_id":1,"updated_at":"2024-01-02T03:04:05.000Z","certificate":{"x":1}})"));
    EXPECT_EQ(model.id, 7);
    EXPECT_EQ(model.latitude, 18.5);
    EXPECT_EQ(model.longitude, "73.8");
    EXPECT_EQ(model.userType, QStringLiteral("Institute"));
    // A date text with zero hours and a Z suffix decodes to midnight UTC of that day.
    EXPECT_EQ(model.dob.instant, Microseconds(sys_days(year(2000) / 5 / 6)));
    EXPECT_EQ(model.topics, (QStringList{"a", "b"}));
    EXPECT_TRUE(model.lessonLockingFlag);
}

TEST(FinalUserDetailsModelTest, BadMembersFail)
{
    // The flag tells which exception is expected. It is FormatError for date texts that do not
    // parse, and AppError for required members that are missing or null and for values of the
    // wrong JSON type.
    const std::pair<const char*, bool> cases[] = {
        {R"({})", false},                                         // topics are required
        {R"({"topics":null})", false},
        {R"({"topics":[1]})", false},
        {R"({"topics":[],"id":"7"})", false},
        {R"({"topics":[],"id":7.5})", false},
        {R"({"topics":[],"role_id":"3"})", false},
        {R"({"topics":[],"dob":"06/05/2000"})", true},           // a date text that does not parse
        {R"({"topics":[],"updated_at":"soon"})", true},
    };
    for (const auto& [user, formatError] : cases) {
        SCOPED_TRACE(user);
        if (formatError)
            EXPECT_THROW(FinalUserDetailsModel::fromJson(parse(user)), FormatError);
        else
            EXPECT_THROW(FinalUserDetailsModel::fromJson(parse(user)), AppError);
    }
}

class UserProgressModelTest : public ::testing::Test {
protected:
    // The clock is fixed at 1,700,000,000 seconds, so timestamps taken from the clock are exact
    // and can be compared.
    testing::ManualClock clock{WallTime(seconds(1'700'000'000))};
};

TEST_F(UserProgressModelTest, RecordWithDefaults)
{
    const auto model = UserProgressModel::fromJson(parse(R"({"lesson_id":3,"sub_lesson_id":9,"score":5})"), clock);
    const DateTime now{Microseconds(seconds(1'700'000'000)), false};
    EXPECT_EQ(model.lessonId, 3);
    EXPECT_EQ(model.subLessonId, 9);
    // With no last_update_at_server, both update times come from the clock, as the flag-false
    // DateTime built from the same 1,700,000,000 seconds.
    EXPECT_EQ(model.lastUpdateAtServer, now);
    EXPECT_EQ(model.lastUpdateAtLocal, now);
    // The integer score 5 is read as the double 5.0, and a missing speed gives 0.0.
    EXPECT_EQ(model.score, 5.0);
    EXPECT_EQ(model.speed, 0.0);
    EXPECT_FALSE(model.lessonCompleted);
}

TEST_F(UserProgressModelTest, ServerTimeIsTheSameInstantInLocalTime)
{
    const auto model = UserProgressModel::fromJson(
        parse(R"({"lesson_id":3,"sub_lesson_id":9,"last_update_at_server":"2024-01-02T03:04:05.000Z"})"), clock);
    // 2024-01-02T03:04:05Z is midnight of that day plus 3 h 4 min 5 s. The local time holds the
    // same instant and not a shifted one.
    const DateTime expected{Microseconds(sys_days(year(2024) / 1 / 2)) + 3h + 4min + 5s, false};
    EXPECT_EQ(model.lastUpdateAtServer, expected);
    EXPECT_EQ(model.lastUpdateAtLocal, expected);
}

TEST_F(UserProgressModelTest, PageWithoutTotalCountHasZero)
{
    const auto page = UserLessonProgressStatusListModel::fromJson(
        parse(R"({"user_progress_trackings":[{"lesson_id":1,"sub_lesson_id":2},{"lesson_id":3,"sub_lesson_id":4}]})"), clock);
    ASSERT_EQ(page.userProgressTrackings.size(), 2);
    EXPECT_EQ(page.userProgressTrackings[1].lessonId, 3);
    // A page with no total_count member gets 0 instead of failing.
    EXPECT_EQ(page.totalCount, 0);
}

TEST_F(UserProgressModelTest, FailuresCarryTheModelPrefixOncePerLevel)
{
    const QString prefix = QStringLiteral("Exception occur in lesson_model in parsing json ");
    try {
        UserProgressModel::fromJson(parse(R"({"sub_lesson_id":2})"), clock);
        FAIL();
    } catch (const AppError& error) {
        EXPECT_TRUE(error.message().startsWith(prefix));
        // A record decoded on its own gets the prefix exactly once; the text after the first
        // prefix must not start with it again.
        EXPECT_FALSE(error.message().mid(prefix.size()).startsWith(prefix));
    }
    for (const char* page : {R"({"user_progress_trackings":[{"sub_lesson_id":2}],"total_count":1})",
                             R"({"user_progress_trackings":[{"lesson_id":1,"sub_lesson_id":2,"score":"9"}]})"}) {
        SCOPED_TRACE(page);
        try {
            UserLessonProgressStatusListModel::fromJson(parse(page), clock);
            FAIL();
        } catch (const AppError& error) {
            // A fault inside a page element carries the prefix twice, once from the element and
            // once from the page. This holds for a missing lesson_id and for a score given as
            // text.
            EXPECT_THAT(error.message().toStdString(), StartsWith((prefix + prefix).toStdString()));
        }
    }
    // The user_progress_trackings list is required; total_count alone does not make a page.
    EXPECT_THROW(UserLessonProgressStatusListModel::fromJson(parse(R"({"total_count":1})"), clock), AppError);
}

TEST(ForceUpdateModelTest, BothMembersAreRequired)
{
    EXPECT_EQ(ForceUpdateModel::fromJson(parse(R"({"version":"2.0.5","force_update":true})")),
              (ForceUpdateModel{"2.0.5", true}));
    // Each of these fails: a missing member, a null flag, or a version given as a number instead
    // of text.
    for (const char* entry : {R"({"version":"2.0.5"})", R"({"force_update":true})",
                              R"({"version":"2.0.5","force_update":null})", R"({"version":2,"force_update":true})"}) {
        SCOPED_TRACE(entry);
        EXPECT_THROW(ForceUpdateModel::fromJson(parse(entry)), AppError);
    }
}

TEST(DownloadMediaModelTest, ZipAddressIsReadAtTheTopLevel)
{
    EXPECT_EQ(DownloadMediaModel::fromJson(parse(R"({"zip_file":"https://x/y.zip"})")).zipFile, QStringLiteral("https://x/y.zip"));
    // zip_file is read only at the top level; the same address nested under "data" is not found
    // and decoding fails.
    EXPECT_THROW(DownloadMediaModel::fromJson(parse(R"({"data":{"zip_file":"https://x/y.zip"}})")), AppError);
}

}  // namespace
}  // namespace tavrinex
