/*
 * Builds HttpRequest values step by step: each setter writes into the held request and returns
 * *this, so calls chain in the order headers should go out. standard() chains apiKey, locale and
 * accept for the usual calls. Free helpers supply percent-encoded components, the paged-list
 * query, and the stored course language as the locale. They also supply readers that take a
 * status-200 answer whole or one required member of it.
 */
#include "home/data/datasource/server_request.h"

#include "core/util/http/dio_handler.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/model/json_fields.h"

#include <QUrl>

namespace tavrinex {

ServerRequest::ServerRequest(QByteArray method, QString path)
{
    request_.method = std::move(method);
    request_.path = std::move(path);
}

ServerRequest& ServerRequest::contentType() { return header("Content-Type", "application/json; charset=UTF-8"); }

ServerRequest& ServerRequest::apiKey()
{
    // The key is read from the shared client's settings on each call, so a request built later
    // picks up a changed key.
    return header("Api-Key", DioHandler::shared().httpClient().settings().apiKey.toUtf8());
}

ServerRequest& ServerRequest::locale(const std::optional<QString>& courseLanguage)
{
    // With no language the request is returned unchanged, so no empty "Locale" header is sent.
    return courseLanguage ? header("Locale", courseLanguage->toUtf8()) : *this;
}

ServerRequest& ServerRequest::accept() { return header("Accept", "application/json"); }

ServerRequest& ServerRequest::header(const QByteArray& name, const QByteArray& value)
{
    request_.setHeader(name, value);
    return *this;
}

ServerRequest& ServerRequest::body(const JsonValue& json)
{
    // A later call replaces any earlier body.
    request_.body = QByteArray::fromStdString(json.dump());
    return *this;
}

ServerRequest ServerRequest::standard(QByteArray method, QString path, const std::optional<QString>& courseLanguage)
{
    ServerRequest request(std::move(method), std::move(path));
    request.apiKey().locale(courseLanguage).accept();
    return request;
}

// Everything but unreserved characters is encoded from UTF-8. For example, "a/b c" becomes
// "a%2Fb%20c", so a slash cannot add a path level.
QString encodedComponent(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString pageQuery(const QString& pageNumber)
{
    // The page size is fixed at 10. For example, page "3" gives "?per_page=10&page_no=3".
    return QStringLiteral("?per_page=10&page_no=") + encodedComponent(pageNumber);
}

// A fresh storage object is made on each call, so the current stored value is read every time.
std::optional<QString> storedCourseLanguage() { return LocalSfStorage().getCurrentCourseLanguage(); }

ResultReader wholeAnswer()
{
    return [](const HttpAnswer& answer) -> std::any { return answer.data; };
}

ResultReader answerMember(const char* key)
{
    // The key pointer is kept inside the reader, so it must outlive it, as a string literal does.
    // JsonFields throws if the data is not an object, and present throws if the member is missing
    // or null. std::any stores a copy of the member.
    return [key](const HttpAnswer& answer) -> std::any { return JsonFields(answer.data).present(key); };
}

}  // namespace tavrinex
