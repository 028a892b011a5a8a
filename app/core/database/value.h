#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace tavrinex {

// One value of an insert/update record: absent (the column is left out of the write), present
// with a value, or present as null (written as SQL NULL, which the integrity check refuses for
// a column that is not nullable).
template <typename T>
class Value {
public:
    Value() = default;
    static Value absent() { return Value(); }

    Value(std::nullopt_t) : present_(true) {}
    Value(std::optional<T> value) : present_(true), value_(std::move(value)) {}

    template <typename U>
        requires(std::is_constructible_v<T, U> && !std::is_same_v<std::remove_cvref_t<U>, Value> &&
                 !std::is_same_v<std::remove_cvref_t<U>, std::optional<T>> &&
                 !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>)
    Value(U&& value) : present_(true), value_(T(std::forward<U>(value)))
    {
    }

    bool isPresent() const { return present_; }
    bool isNull() const { return present_ && !value_; }
    // The present value; empty when absent or null.
    const std::optional<T>& value() const { return value_; }

    bool operator==(const Value&) const = default;

private:
    bool present_ = false;
    std::optional<T> value_;
};

}  // namespace tavrinex
