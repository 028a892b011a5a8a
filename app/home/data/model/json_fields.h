#pragma once

#include "core/util/enums/enum_values.h"
#include "core/util/http/json_document.h"
#include "platform/app_error.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace tavrinex {

// Reads the members of one JSON object by the value kinds of the server's documents. A member
// that is missing reads like one that holds null. Every wrong kind throws AppError naming the key.
//
// A nested record type `Model` offers `static Model fromJson(const JsonValue&)` and names the
// domain record it extends as `Model::Entity`; lists and nested objects are handed out as those
// domain records.
class JsonFields {
public:
    // Throws unless `value` is an object.
    explicit JsonFields(const JsonValue& value);

    // A JSON integer or null; anything else fails.
    std::optional<qint64> integer(std::string_view key) const;
    // A JSON string or null.
    std::optional<QString> text(std::string_view key) const;
    // true, false or null.
    std::optional<bool> flag(std::string_view key) const;
    // Any JSON number or null.
    std::optional<double> floating(std::string_view key) const;
    // An array of texts; the member must be present.
    QStringList textList(std::string_view key) const;
    // Whether the member is present and not null.
    bool has(std::string_view key) const;
    // The value as it comes; null when missing.
    JsonValue any(std::string_view key) const;
    // The member must be an array; its elements are not looked at.
    const JsonValue& array(std::string_view key) const;
    // The member must be an object.
    const JsonValue& objectMember(std::string_view key) const;
    // The member as it comes; it must be present and not null.
    const JsonValue& present(std::string_view key) const;

    // A text that the table knows gives its value; anything else, missing included, gives none.
    template <typename E>
    std::optional<E> enumeration(std::string_view key, const EnumValues<E>& values) const
    {
        const JsonValue* value = member(key);
        if (value == nullptr || !value->is_string())
            return std::nullopt;
        return values.find(QString::fromStdString(value->get_ref<const std::string&>()));
    }

    // As enumeration, but a value the table does not know fails.
    template <typename E>
    E requiredEnumeration(std::string_view key, const EnumValues<E>& values) const
    {
        if (const std::optional<E> found = enumeration(key, values))
            return *found;
        failUnknownText(key);
    }

    // The member must be an array; each element is decoded as a `Model`, in document order.
    template <typename Model>
    std::vector<typename Model::Entity> list(std::string_view key) const
    {
        const JsonValue& elements = array(key);
        std::vector<typename Model::Entity> records;
        records.reserve(elements.size());
        for (const JsonValue& element : elements)
            records.push_back(Model::fromJson(element));
        return records;
    }

    // The member must be an object, decoded as a `Model`.
    template <typename Model>
    typename Model::Entity object(std::string_view key) const
    {
        return Model::fromJson(objectMember(key));
    }

    // The member, or null when missing, handed to `Model` to decide what a missing value means.
    template <typename Model>
    typename Model::Entity optionalObject(std::string_view key) const
    {
        const JsonValue* value = member(key);
        return Model::fromJson(value != nullptr ? *value : nullValue());
    }

private:
    const JsonValue* member(std::string_view key) const;
    static const JsonValue& nullValue();
    [[noreturn]] static void failUnknownText(std::string_view key);

    const JsonValue& object_;
};

// The value of a member that must be present and not null.
template <typename T>
T required(std::optional<T> value, std::string_view key)
{
    if (!value)
        throw AppError(QStringLiteral("The required member \"%1\" is missing")
                           .arg(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))));
    return std::move(*value);
}

// Runs `decode`; any failure inside it comes out as an AppError whose text is `prefix` followed
// by the failure's own text.
template <typename Decode>
auto decodeWithErrorPrefix(const QString& prefix, Decode&& decode) -> decltype(decode())
{
    try {
        return decode();
    } catch (const AppError& error) {
        throw AppError(prefix + error.message());
    } catch (const std::exception& error) {
        throw AppError(prefix + QString::fromUtf8(error.what()));
    }
}

}  // namespace tavrinex
