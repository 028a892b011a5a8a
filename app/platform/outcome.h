#pragma once

#include <exception>
#include <optional>
#include <utility>

namespace tavrinex {

// What an asynchronous operation that can fail hands its completion: a value or the error it
// raised. `value()` rethrows the error, so a caller handles it as if the call had thrown.
template <typename T>
class Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
    static Outcome failure(std::exception_ptr error) { return Outcome(std::move(error)); }

    bool hasValue() const { return value_.has_value(); }
    const T& value() const&
    {
        if (!value_)
            std::rethrow_exception(error_);
        return *value_;
    }
    // Moves a large value out instead of copying it.
    T value() &&
    {
        if (!value_)
            std::rethrow_exception(error_);
        return std::move(*value_);
    }
    std::exception_ptr error() const { return error_; }

private:
    explicit Outcome(std::exception_ptr error) : error_(std::move(error)) {}

    std::optional<T> value_;
    std::exception_ptr error_;
};

}  // namespace tavrinex
