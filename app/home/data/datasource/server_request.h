#pragma once

#include "core/util/http/http_message.h"
#include "core/util/http/json_document.h"
#include "core/util/http/standard_call.h"

#include <QString>

#include <optional>

namespace tavrinex {

// Builds the request of one server call. Headers go out in the order they are added.
class ServerRequest {
public:
    ServerRequest(QByteArray method, QString path);

    // "Content-Type: application/json; charset=UTF-8".
    ServerRequest& contentType();
    ServerRequest& apiKey();
    // Left out when there is no course language.
    ServerRequest& locale(const std::optional<QString>& courseLanguage);
    ServerRequest& accept();
    ServerRequest& header(const QByteArray& name, const QByteArray& value);
    ServerRequest& body(const JsonValue& json);

    // "Api-Key", "Locale" and "Accept", in this order.
    static ServerRequest standard(QByteArray method, QString path, const std::optional<QString>& courseLanguage);

    HttpRequest build() const { return request_; }

private:
    HttpRequest request_;
};

// The fixed "Locale" of the account, notification and support-request list calls.
inline const std::optional<QString> marathiLocale = QStringLiteral("MR");

// One path segment or query value, percent-encoded, so outside text cannot change the address.
QString encodedComponent(const QString& text);
// The query of a paged list: "?per_page=10&page_no=<page>".
QString pageQuery(const QString& pageNumber);
// The stored course language, as the "Locale" of the calls that send it.
std::optional<QString> storedCourseLanguage();

// Readers of the result of status 200: the whole decoded answer, or one member of it, which must
// be present (else AppError).
ResultReader wholeAnswer();
ResultReader answerMember(const char* key);

}  // namespace tavrinex
