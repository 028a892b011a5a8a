#pragma once

#include "core/util/http/api_response.h"
#include "core/util/http/json_document.h"
#include "platform/outcome.h"
#include "support/event_loop_wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tavrinex::testing {

// Starts an asynchronous call and runs the event loop until it completes; returns its outcome.
template <typename T = APIResponse>
Outcome<T> awaitCall(const std::function<void(std::function<void(Outcome<T>)>)>& start)
{
    std::optional<Outcome<T>> outcome;
    start([&](Outcome<T> result) { outcome = std::move(result); });
    EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(Outcome<T>::failure(std::make_exception_ptr(std::runtime_error("no outcome"))));
}

// The value of a call's success; fails the test for anything else.
template <typename T>
T successValue(const Outcome<APIResponse>& outcome)
{
    if (!outcome.hasValue() || outcome.value().success() == nullptr || outcome.value().success()->as<T>() == nullptr) {
        ADD_FAILURE() << "not a success of the expected type";
        return T{};
    }
    return *outcome.value().success()->as<T>();
}

inline APIFailedResponse failureValue(const Outcome<APIResponse>& outcome)
{
    if (!outcome.hasValue() || outcome.value().failure() == nullptr) {
        ADD_FAILURE() << "not a failure result";
        return {};
    }
    return *outcome.value().failure();
}

}  // namespace tavrinex::testing
