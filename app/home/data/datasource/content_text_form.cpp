#include "home/data/datasource/content_text_form.h"

namespace tavrinex {

QString textForm(const std::optional<QString>& value) { return value.value_or(QStringLiteral("null")); }

QString textForm(const std::optional<qint64>& value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}

QString textForm(const std::optional<bool>& value)
{
    return value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}

QString textForm(const JsonValue& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    // dump() gives null, flags and numbers in their JSON spelling, which is the stored one.
    return QString::fromStdString(value.dump());
}

}  // namespace tavrinex
