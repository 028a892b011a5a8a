#include "home/data/model/json_fields.h"

#include "platform/app_error.h"

namespace tavrinex {
namespace {

[[noreturn]] void throwWrongKind(const char* key, const char* kind)
{
    throw AppError(QStringLiteral("The member \"%1\" is not %2").arg(QLatin1String(key), QLatin1String(kind)));
}

}  // namespace

JsonFields::JsonFields(const nlohmann::ordered_json& object) : object_(object)
{
    if (!object_.is_object())
        throw AppError(QStringLiteral("Expected a JSON object"));
}

bool JsonFields::has(const char* key) const
{
    const auto found = object_.find(key);
    return found != object_.end() && !found->is_null();
}

const nlohmann::ordered_json* JsonFields::find(const char* key, bool hasFallback) const
{
    if (has(key))
        return &object_.at(key);
    if (!hasFallback)
        throw AppError(QStringLiteral("The required member \"%1\" is missing").arg(QLatin1String(key)));
    return nullptr;
}

template <typename T>
T JsonFields::scalar(const char* key, const std::optional<T>& fallback, bool (nlohmann::ordered_json::*isKind)() const noexcept,
                     const char* kindName) const
{
    const auto* value = find(key, fallback.has_value());
    if (!value)
        return *fallback;
    if (!(value->*isKind)())
        throwWrongKind(key, kindName);
    return value->template get<T>();
}

std::int64_t JsonFields::integer(const char* key, std::optional<std::int64_t> fallback) const
{
    return scalar(key, fallback, &nlohmann::ordered_json::is_number_integer, "an integer");
}

double JsonFields::floating(const char* key, std::optional<double> fallback) const
{
    return scalar(key, fallback, &nlohmann::ordered_json::is_number, "a number");
}

bool JsonFields::flag(const char* key, std::optional<bool> fallback) const
{
    return scalar(key, fallback, &nlohmann::ordered_json::is_boolean, "true or false");
}

QString JsonFields::text(const char* key, std::optional<QString> fallback) const
{
    const auto fallbackText = fallback ? std::optional(fallback->toStdString()) : std::nullopt;
    return QString::fromStdString(scalar(key, fallbackText, &nlohmann::ordered_json::is_string, "a text"));
}

QStringList JsonFields::textList(const char* key) const
{
    QStringList list;
    for (const auto& item : array(key)) {
        if (!item.is_string())
            throwWrongKind(key, "a list of texts");
        list << QString::fromStdString(item.get<std::string>());
    }
    return list;
}

const nlohmann::ordered_json& JsonFields::array(const char* key) const
{
    const auto* value = find(key, false);
    if (!value->is_array())
        throwWrongKind(key, "a list");
    return *value;
}

DateTime JsonFields::dateTime(const char* key, const QString& fallbackText) const
{
    return parseIsoDateTime(text(key, fallbackText));
}

nlohmann::ordered_json JsonFields::any(const char* key, const nlohmann::ordered_json& fallback) const
{
    const auto* value = find(key, true);
    return value ? *value : fallback;
}

}  // namespace tavrinex
