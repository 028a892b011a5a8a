/*
 * Exercises the sign-up controller: the user-name check that waits for typing to pause, how its
 * suggestions are read, the registration request, the tune played on success and what a refusal
 * leaves. The fixture keeps one controller on the shared context. fillStepTwo fills the second
 * step's fields, while stepOne holds the first step's details passed to each call. Time moves only
 * through the virtual scheduler, so each pause is an exact number of milliseconds.
 */
#include "home/presentation/logic/other_controller/sign_up_screen_controller.h"

#include "account_form_fixture.h"
#include "core/util/content/content_file.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

const UserDetailsEntity stepOne{.userType = "Individual", .name = "Nina", .email = "nina@example.org", .gender = "Female"};

class SignUpScreenControllerTest : public AccountFormTest {
protected:
    // The sound file name is static, so it is cleared to keep it from reaching other tests.
    ~SignUpScreenControllerTest() override { Constants::userSignUpSoundFile = QString(); }

    void fillStepTwo(const QString& userName, const QString& password)
    {
        controller.userNameController.set(userName);
        controller.passwordController.set(password);
        controller.confirmPasswordController.set(password);
        controller.selectedDate.set("07");
        controller.selectedMonth.set("May");
        controller.selectedYear.set("1990");
        controller.selectedState.set("Goa (GA)");
    }
    // The course's sign-up tune on disk, as the lesson list leaves it.
    QByteArray storeTune()
    {
        // Picks a course so the side audio folder resolves, then writes the tune where the
        // controller reads it.
        LocalSfStorage().changeCourseLanguage("EN_MR");
        Constants::userSignUpSoundFile = "user_signs_up.mp3";
        const QString path = toFileSystemPath(Constants::getSideAudioFilePath() + Constants::userSignUpSoundFile);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("tune bytes");
        // The written bytes are returned so the test can compare them with what the player played.
        return "tune bytes";
    }
    std::vector<fake::RecordedRequest> checks() const { return server.requests("GET", "user/unique_username"); }

    SignUpScreenController controller{context, repository, {}};
};

TEST_F(SignUpScreenControllerTest, TheUserNameIsCheckedOnceAfterAPauseAndItsSuggestionsShow)
{
    server.enqueueAnswer("GET", "user/unique_username", {200, R"({"data":{"suggestions":["a1","a2"]}})"});
    controller.userNameController.set("ann");
    controller.userNameChanged(stepOne);
    // At 300 ms no check has gone out yet. Retyping restarts the wait, so after 600 ms more only
    // one check, for "anne", is sent.
    scheduler.advance(300);
    controller.userNameController.set("anne");
    controller.userNameChanged(stepOne);
    scheduler.advance(600);
    ASSERT_TRUE(settle([&] { return !controller.userNameCheckState.value().checking; }));

    ASSERT_EQ(checks().size(), 1U);
    EXPECT_EQ(nlohmann::json::parse(checks()[0].body)["user"]["username"], "anne");
    // The two suggestions are joined by a line break.
    EXPECT_EQ(controller.userNameCheckState.value().suggestions, "a1\na2");

    // An empty name sends no check and keeps the last suggestions.
    controller.userNameController.set("");
    controller.userNameChanged(stepOne);
    scheduler.advance(1000);
    EXPECT_EQ(checks().size(), 1U);
    EXPECT_EQ(controller.userNameCheckState.value().suggestions, "a1\na2");
}

TEST_F(SignUpScreenControllerTest, AnAnswerThatIsNotAListGivesNoSuggestions)
{
    // Suggestions given as a string, suggestions left out, or data given as an array all yield no
    // suggestions.
    for (const char* answer : {R"({"data":{"suggestions":"taken"}})", R"({"data":{"free":true}})", R"({"data":[1,2]})"}) {
        SCOPED_TRACE(answer);
        server.enqueueAnswer("GET", "user/unique_username", {200, answer});
        controller.userNameController.set("anne");
        controller.userNameChanged(stepOne);
        // 500 ms is enough for the check to go out.
        scheduler.advance(500);
        ASSERT_TRUE(settle([&] { return !controller.userNameCheckState.value().checking; }));
        EXPECT_EQ(controller.userNameCheckState.value().suggestions, "");
    }
}

TEST_F(SignUpScreenControllerTest, ARegistrationSendsTrimmedSecretsPlaysTheTuneAndLeadsToLogin)
{
    LogCapture log;
    const QByteArray tune = storeTune();
    fillStepTwo(" newuser ", " Secr3t!!xx ");

    controller.signUp(stepOne);
    controller.signUp(stepOne);  // a second press while the first runs sends nothing
    ASSERT_TRUE(settle([&] { return topAlert() == "User Registered Successfully"; }));

    const auto registrations = server.requests("POST", "users");
    ASSERT_EQ(registrations.size(), 1U);
    const auto user = nlohmann::json::parse(registrations[0].body)["user"];
    EXPECT_EQ(user["username"], "newuser");
    EXPECT_EQ(user["password"], "Secr3t!!xx");
    // The three date pickers combine into day/month abbreviation/year.
    EXPECT_EQ(user["dob"], "07/May/1990");
    EXPECT_EQ(user["user_type"], "Individual");
    // Exactly one player was made, and it played exactly the stored tune.
    ASSERT_EQ(players.players().size(), 1U);
    const auto& player = players.players()[0];
    EXPECT_EQ(player->playedBytes(), std::vector{tune});
    // After success the sign-up state is back to its default.
    EXPECT_EQ(controller.signupUserState.value(), SignupUserState{});

    // The player is released exactly 2000 ms later, not a millisecond before.
    scheduler.advance(1999);
    EXPECT_NE(player->state(), PlayerState::released);
    scheduler.advance(1);
    EXPECT_EQ(player->state(), PlayerState::released);

    pressOkay();
    EXPECT_TRUE(onlyLoginLeft());
    // The password must not reach the log.
    EXPECT_FALSE(log.allLines().join('\n').contains("Secr3t"));
}

TEST_F(SignUpScreenControllerTest, WithoutACourseTheRegistrationSucceedsSilently)
{
    fillStepTwo("quietuser", "Secr3t!!xx");
    controller.signUp(stepOne);
    ASSERT_TRUE(settle([&] { return topAlert() == "User Registered Successfully"; }));
    // With no course chosen a player still exists but plays nothing, and the registration
    // succeeds.
    EXPECT_TRUE(players.players()[0]->playedBytes().empty());
}

TEST_F(SignUpScreenControllerTest, ARefusalKeepsTheEntriesAndNoPlayerRunsAfterTheStepGoes)
{
    fillStepTwo("twice", "Secr3t!!xx");
    controller.signUp(stepOne);
    ASSERT_TRUE(settle([&] { return topAlert() == "User Registered Successfully"; }));
    pressOkay();
    controller.signUp(stepOne);
    // The same user name sent again is refused with the server's message.
    ASSERT_TRUE(settle([&] { return topAlert() == "Username has already been taken"; }));
    // The state records that sign-up started and is no longer loading, and the typed name is kept.
    EXPECT_EQ(controller.signupUserState.value(), (SignupUserState{.started = true, .loading = false}));
    EXPECT_EQ(controller.userNameController.value(), "twice");

    // A check pending as its step goes never runs.
    {
        SignUpScreenController leaving{context, repository, {}};
        leaving.userNameController.set("anne");
        leaving.userNameChanged(stepOne);
    }
    // A full second passes. The destroyed controller's check never goes out, and the last player
    // is released.
    scheduler.advance(1000);
    EXPECT_TRUE(checks().empty());
    EXPECT_EQ(players.players().back()->state(), PlayerState::released);
}

}  // namespace
