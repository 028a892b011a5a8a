#pragma once

#include "fake_server.h"

#include <string>

namespace tavrinex::fake {

// The one account the fake server logs in; any other user name or password is refused.
struct SampleAccount {
    const char* userName;
    const char* password;
};
inline constexpr SampleAccount sampleAccount{"asha01", "typing2468"};

// The user object the server keeps for the sample account (login, sign-up, profile answers).
std::string sampleUserJson();

// "sessions/login": the sample account's token and user for its credentials, exactly as
// typed; 400 with "Invalid username or password" for anything else.
void addSampleAccountRoutes(FakeServer& server);

}  // namespace tavrinex::fake
