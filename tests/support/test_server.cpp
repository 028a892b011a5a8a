#include "support/test_server.h"

#include "core/util/http/dio_handler.h"

namespace tavrinex::testing {

fake::FakeServer& sharedTestServer()
{
    // Kept until exit, like the shared client that calls it.
    static auto* server = [] {
        auto* started = new fake::FakeServer(testApiKey);
        DioHandler::shared().initialize(settingsFor(*started));
        return started;
    }();
    return *server;
}

}  // namespace tavrinex::testing
