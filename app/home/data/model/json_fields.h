#pragma once

#include "core/util/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace tavrinex {

// Reads the members of one decoded JSON object by kind. A missing or null member gives the
// fallback; without a fallback the member is required. A missing required member or a value
// of another kind throws AppError; a date text that cannot be parsed throws FormatError.
// Integers must be written without a decimal point; floating-point members take any number.
class JsonFields {
public:
    explicit JsonFields(const nlohmann::ordered_json& object);

    std::int64_t integer(const char* key, std::optional<std::int64_t> fallback) const;
    double floating(const char* key, std::optional<double> fallback) const;
    bool flag(const char* key, std::optional<bool> fallback) const;
    QString text(const char* key, std::optional<QString> fallback) const;
    QStringList textList(const char* key) const;
    DateTime dateTime(const char* key, const QString& fallbackText) const;
    // The member as it comes, whatever its kind.
    nlohmann::ordered_json any(const char* key, const nlohmann::ordered_json& fallback) const;
    // A required member that is a JSON array.
    const nlohmann::ordered_json& array(const char* key) const;
    // Whether the member is present and not null.
    bool has(const char* key) const;

private:
    template <typename T>
    T scalar(const char* key, const std::optional<T>& fallback, bool (nlohmann::ordered_json::*isKind)() const noexcept,
             const char* kindName) const;
    // The member, or none when it is missing or null and a fallback exists.
    const nlohmann::ordered_json* find(const char* key, bool hasFallback) const;

    const nlohmann::ordered_json& object_;
};

}  // namespace tavrinex
