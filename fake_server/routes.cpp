#include "routes.h"

namespace tavrinex::fake {

std::map<std::string, FakeAnswer> usualAnswers()
{
    return {
        {"GET check_version", {200, R"({"data":{"windows":{"version":"2.0.4","force_update":false}}})"}},
    };
}

}  // namespace tavrinex::fake
