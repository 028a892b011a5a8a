#pragma once

#include "fake_server.h"

#include <map>
#include <string>

namespace tavrinex::fake {

// The usual answer of every route the fake server knows, keyed "METHOD path" with the path
// under "/api/v2/".
std::map<std::string, FakeAnswer> usualAnswers();

}  // namespace tavrinex::fake
