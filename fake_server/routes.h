#pragma once

#include "fake_server.h"

#include <map>
#include <string>

namespace tavrinex::fake {

// The usual answer of every route the fake server knows that answers the same to every request
// (the login is the sample account's, sample_account.h), keyed "METHOD path" with the path
// under "/api/v2/".
std::map<std::string, FakeAnswer> usualAnswers();

}  // namespace tavrinex::fake
