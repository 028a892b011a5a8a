/*
 * Keeps one fake server for the whole test program, created on the first sharedTestServer call,
 * which also points the shared HTTP client at its address. An outage deletes it, and its end
 * starts a new one on the remembered port, so the client's settings stay valid without being set
 * again.
 */
#include "support/test_server.h"

#include "core/util/http/dio_handler.h"

namespace tavrinex::testing {
namespace {

// Kept until exit, like the shared client that calls it.
fake::FakeServer* sharedServer = nullptr;
// Remembered so that a restarted server takes the same address the shared client was set up with.
int sharedPort = 0;

}  // namespace

fake::FakeServer& sharedTestServer()
{
    // The lambda runs once per program, so after an outage clears sharedServer, later calls never
    // restart it; only end does.
    static const bool started = [] {
        sharedServer = new fake::FakeServer(testApiKey);
        sharedPort = sharedServer->port();
        DioHandler::shared().initialize(settingsFor(*sharedServer));
        return true;
    }();
    (void)started;
    // Reached only during an outage, while no server is listening.
    if (!sharedServer)
        throw std::logic_error("the shared test server is down");
    return *sharedServer;
}

SharedServerOutage::SharedServerOutage()
{
    sharedTestServer();
    delete std::exchange(sharedServer, nullptr);
}

SharedServerOutage::~SharedServerOutage() { end(); }

void SharedServerOutage::end()
{
    if (!sharedServer)
        sharedServer = new fake::FakeServer(testApiKey, sharedPort);
}

}  // namespace tavrinex::testing
