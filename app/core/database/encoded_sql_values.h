#pragma once

#include "core/database/sql_value.h"

#include <QtGlobal>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrinex {

// A statement's values as SQLite binds them, its texts already in UTF-8 and all in one buffer:
// the encoding may be done on another thread than the binding, and the values are freed at once.
class EncodedSqlValues {
public:
    // Where a text stands in the buffer.
    struct Text {
        std::size_t begin = 0;
        std::size_t size = 0;
    };
    using Value = std::variant<std::monostate, qint64, double, Text>;

    EncodedSqlValues() = default;
    explicit EncodedSqlValues(const SqlValues& values);

    const std::vector<Value>& values() const { return values_; }
    // The values of each part in turn, as one statement that joins the parts' rows takes them.
    static EncodedSqlValues joined(std::span<const EncodedSqlValues* const> parts);
    std::string_view text(const Text& text) const { return {texts_.data() + text.begin, text.size}; }

private:
    std::vector<Value> values_;
    std::string texts_;
};

}  // namespace tavrinex
