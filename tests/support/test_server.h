#pragma once

#include "core/util/http/server_settings.h"
#include "fake_server/fake_server.h"

namespace tavrinex::testing {

// The API key the tests' fake servers expect.
inline constexpr const char* testApiKey = "0123456789abcdef0123456789abcdef";

// The fake server of this test program, started on first use, with the shared HTTP client
// (DioHandler::shared) set up to call it. Tests reset it before use.
fake::FakeServer& sharedTestServer();

// Takes the shared fake server down, so requests to it find nothing listening, until `end` (or
// the outage's end of life) starts a fresh one on the same address. References to the old
// server are void from then on: ask sharedTestServer() again.
class SharedServerOutage {
public:
    SharedServerOutage();
    ~SharedServerOutage();
    SharedServerOutage(const SharedServerOutage&) = delete;
    SharedServerOutage& operator=(const SharedServerOutage&) = delete;

    void end();
};

inline ServerSettings settingsFor(const fake::FakeServer& server)
{
    return {QUrl(QString::fromStdString(server.baseUrl())), QString::fromLatin1(testApiKey)};
}

}  // namespace tavrinex::testing
