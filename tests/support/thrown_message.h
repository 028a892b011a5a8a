#pragma once

#include "platform/app_error.h"

#include <QString>

#include <optional>

namespace tavrinex::testing {

// The text of the AppError that `action` throws; none when it returns normally. Any other
// exception passes through and fails the test.
template <typename Action>
std::optional<QString> thrownMessage(Action&& action)
{
    try {
        action();
    } catch (const AppError& error) {
        return error.message();
    }
    return std::nullopt;
}

}  // namespace tavrinex::testing
