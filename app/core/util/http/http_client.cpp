#include "core/util/http/http_client.h"

#include "core/util/http/json_document.h"
#include "core/util/http/json_document_check.h"
#include "platform/stalled_transfer_limit.h"

#include <QNetworkReply>

#include <algorithm>

namespace tavrinex {
namespace {

using Kind = HttpClientFailure::Kind;

bool isJsonContentType(const QByteArray& contentType)
{
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    return mime == "application/json" || mime == "text/json" || mime.endsWith("+json");
}

Kind kindOfNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return Kind::ConnectionError;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return Kind::NetworkError;
    default:
        return Kind::Other;
    }
}

bool isNetworkUnreachable(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::HostNotFoundError || error == QNetworkReply::TemporaryNetworkFailureError ||
           error == QNetworkReply::NetworkSessionFailedError || error == QNetworkReply::UnknownNetworkError;
}

// Decodes a JSON answer's body (only checks it when `decodesJson` is false); false when it is not
// valid JSON.
bool decodeBody(HttpAnswer& answer, bool decodesJson)
{
    if (!isJsonContentType(answer.contentType)) {
        answer.data = QString::fromUtf8(answer.body).toStdString();
        return true;
    }
    if (answer.body.isEmpty())
        return true;
    // Through the bounded parser: an answer (an error answer too) is copied along with its
    // failure, and a copy of a value nested without bound would run out of stack.
    const std::string_view text(answer.body.constData(), static_cast<size_t>(answer.body.size()));
    try {
        if (decodesJson)
            answer.data = parseJsonDocument(text);
        else
            checkJsonDocument(text);
        return true;
    } catch (const AppError&) {
        answer.data = QString::fromUtf8(answer.body).toStdString();
        return false;
    }
}

// The most reserved for a body at its announced length: the announcement is only the server's
// word, and a reservation is address space until written.
constexpr qint64 largestReservedBody = qint64(1) << 30;

// Appends what the reply holds to `body`, read straight into its end. The body is reserved at
// its announced length first: grown step by step, each step copies all that came before.
void takeArrived(QNetworkReply& reply, QByteArray& body)
{
    if (body.capacity() == 0) {
        const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
        body.reserve(std::clamp<qint64>(announced, 0, largestReservedBody));
    }
    const qsizetype held = body.size();
    body.resize(held + reply.bytesAvailable());
    body.resize(held + std::max<qint64>(reply.read(body.data() + held, body.size() - held), 0));
}

// `body` is what was taken as it arrived.
Outcome<HttpAnswer> outcomeOf(QNetworkReply& reply, QByteArray body, const HttpRequest& request,
                              std::chrono::milliseconds stallLimit)
{
    HttpAnswer answer;
    answer.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The client cancels no request itself: Qt cancels one when the stall limit passes.
    if (reply.error() == QNetworkReply::OperationCanceledError) {
        return Outcome<HttpAnswer>::failure(std::make_exception_ptr(HttpClientFailure(
            Kind::ConnectionError, QStringLiteral("The server sent nothing for %1 ms").arg(stallLimit.count()))));
    }
    if (answer.status == 0) {
        return Outcome<HttpAnswer>::failure(
            std::make_exception_ptr(HttpClientFailure(kindOfNetworkError(reply.error()), reply.errorString(),
                                                      std::nullopt, isNetworkUnreachable(reply.error()))));
    }
    answer.contentType = reply.header(QNetworkRequest::ContentTypeHeader).toByteArray();
    takeArrived(reply, body);  // anything still unread, normally nothing
    answer.body = std::move(body);
    const bool succeeded = answer.status >= 200 && answer.status <= 299;
    const bool decoded = decodeBody(answer, request.decodesJson || !succeeded);
    const QString status = QStringLiteral("The server answered with status %1").arg(answer.status);
    if (!succeeded)
        return Outcome<HttpAnswer>::failure(std::make_exception_ptr(HttpClientFailure(Kind::BadResponse, status, answer)));
    if (!decoded) {
        return Outcome<HttpAnswer>::failure(
            std::make_exception_ptr(HttpClientFailure(Kind::Other, status + QStringLiteral(" and a malformed JSON body"))));
    }
    return answer;
}

QNetworkRequest networkRequest(const ServerSettings& settings, const HttpRequest& request)
{
    QNetworkRequest result(settings.addressOf(request.path));
    // Qt drops a header whose value is a null QByteArray (an empty QString's bytes); a listed
    // header goes out with its empty value all the same.
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    if (request.body && !request.header("Content-Type"))
        result.setRawHeader("Content-Type", "application/json");
    return result;
}

}  // namespace

HttpClient::HttpClient(ServerSettings settings, RequestStep requestStep)
    : settings_(std::move(settings)), requestStep_(std::move(requestStep))
{
    setStallLimit(kStalledTransferLimit);
}

void HttpClient::setStallLimit(std::chrono::milliseconds limit)
{
    manager_.setTransferTimeout(static_cast<int>(limit.count()));
}

void HttpClient::send(HttpRequest request, Completion completion)
{
    if (requestStep_)
        requestStep_(request);
    if (!settings_.isUsable()) {
        // Fails as an unreachable server does, after this call has returned.
        QMetaObject::invokeMethod(
            &manager_,
            [this, request, completion] {
                const HttpClientFailure failure(Kind::ConnectionError, QStringLiteral("No usable server address is set"));
                deliver(request, Outcome<HttpAnswer>::failure(std::make_exception_ptr(failure)), completion);
            },
            Qt::QueuedConnection);
        return;
    }
    // A request without a body other than GET and HEAD still says its length (0): servers may
    // refuse a PATCH, POST or PUT without one.
    const bool sendsLength = request.body || (request.method != "GET" && request.method != "HEAD");
    QNetworkReply* reply =
        sendsLength ? manager_.sendCustomRequest(networkRequest(settings_, request), request.method, request.body.value_or(QByteArray()))
                    : manager_.sendCustomRequest(networkRequest(settings_, request), request.method);
    const std::chrono::milliseconds stallLimit(manager_.transferTimeout());
    // The body is taken as it arrives: left in the reply until the end, a large answer is held
    // in Qt's buffers and then once more whole.
    auto body = std::make_shared<QByteArray>();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body] { takeArrived(*reply, *body); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, body, request, completion, stallLimit] {
        reply->deleteLater();
        deliver(request, outcomeOf(*reply, std::move(*body), request, stallLimit), completion);
    });
}

void HttpClient::deliver(const HttpRequest& request, Outcome<HttpAnswer> outcome, const Completion& completion) const
{
    if (outcome.hasValue() || !errorStep_) {
        completion(std::move(outcome));
        return;
    }
    try {
        std::rethrow_exception(outcome.error());
    } catch (const HttpClientFailure& failure) {
        errorStep_(request, failure, completion);
    }
}

}  // namespace tavrinex
