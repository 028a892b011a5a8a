#pragma once

#include "fake_server.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tavrinex::fake {

// The accounts the fake server logs in; any other user name or password is refused.
struct SampleAccount {
    const char* userName;
    const char* password;
};
inline constexpr SampleAccount sampleAccount{"asha01", "typing2468"};
// A learner whose lessons are locked until the tests before them are passed.
inline constexpr SampleAccount lockingSampleAccount{"ravi02", "typing1357"};

// The user object the server keeps for the sample account (login, sign-up, profile answers).
std::string sampleUserJson();
// The locking account's user object ("lesson_locking_flag" true).
std::string lockingSampleUserJson();

// "sessions/login": a sample account's or a registered learner's token and user for its
// credentials, exactly as typed; 400 with "Invalid username or password" for anything else.
// "users" registers a learner under a user name not registered before (422 otherwise);
// "user/unique_username" suggests free names for a taken one (a sample account's or a
// registered one); "sessions/forgot_password" answers any user name with its message; "user"
// (PUT) takes the profile fields sent into the learner of the last login and answers that user.
// Registrations last until the server's reset.
// Returns the id of the learner of the last login (the sample account's until one), whose
// requests the server takes the others for, as the real server tells them by the access token.
using SignedInLearner = std::function<std::int64_t()>;
SignedInLearner addSampleAccountRoutes(FakeServer& server);

}  // namespace tavrinex::fake
