/*
 * Keeps a request's headers as an ordered list of name and value pairs matched without case:
 * setHeader overwrites the first match in place, keeping its position, and header returns that
 * first match.
 */
#include "core/util/http/http_message.h"

namespace tavrinex {

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value)
{
    for (auto& [existingName, existingValue] : headers) {
        if (existingName.compare(name, Qt::CaseInsensitive) == 0) {
            existingValue = value;
            return;
        }
    }
    headers.append({name, value});
}

std::optional<QByteArray> HttpRequest::header(const QByteArray& name) const
{
    for (const auto& [existingName, value] : headers) {
        if (existingName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

}  // namespace tavrinex
