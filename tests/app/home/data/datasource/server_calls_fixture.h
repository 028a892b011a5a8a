#pragma once

#include "home/data/datasource/remote_datasource.h"
#include "support/fake_stores.h"
#include "support/server_call.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

namespace tavrinex::testing {

// The UI thread's database and server object against this program's fake server, with
// in-memory preferences.
class ServerCallsTest : public ::testing::Test {
protected:
    using Completion = HomeRemoteDatasource::ResponseCompletion;

    void SetUp() override { server.reset(); }

    Outcome<APIResponse> run(const std::function<void(Completion)>& start) { return awaitCall<APIResponse>(start); }

    // The one request that the route of this path received.
    fake::RecordedRequest onlyRequest(const std::string& method, const std::string& path) const
    {
        const auto requests = server.requests(method, path);
        EXPECT_EQ(requests.size(), 1U) << method << ' ' << path;
        return requests.empty() ? fake::RecordedRequest{} : requests.front();
    }

    // Runs the call on a fresh server, expects a success and returns the one request it sent.
    fake::RecordedRequest sentAlone(const std::function<void(Completion)>& call, const std::string& method,
                                    const std::string& path)
    {
        server.reset();
        const auto outcome = run(call);
        EXPECT_TRUE(outcome.hasValue() && outcome.value().success() != nullptr);
        return onlyRequest(method, path);
    }

    FakeStores stores;
    fake::FakeServer& server = sharedTestServer();
    HomeRemoteDatasource& datasource = HomeRemoteDatasource::instance();
};

}  // namespace tavrinex::testing
