#include "core/util/http/http_client.h"

#include "core/util/http/json_document.h"
#include "core/util/http/json_document_check.h"
#include "platform/stalled_transfer_limit.h"
#include "platform/unwritable_storage_error.h"
#include "platform/transfer_watch.h"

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

// Decodes a JSON answer's body; false when it is not valid JSON.
bool decodeBody(HttpAnswer& answer)
{
    if (!isJsonContentType(answer.contentType)) {
        answer.data = QString::fromUtf8(answer.body).toStdString();
        return true;
    }
    if (answer.body.isEmpty())
        return true;
    // Through the bounded parser: an answer (an error answer too) is copied along with its
    // failure, and a copy of a value nested without bound would run out of stack.
    try {
        answer.data = parseJsonDocument(std::string_view(answer.body.constData(), std::size_t(answer.body.size())));
        return true;
    } catch (const AppError&) {
        answer.data = QString::fromUtf8(answer.body).toStdString();
        return false;
    }
}

// The most reserved for a body at its announced length: the announcement is only the server's
// word, and a reservation is address space until written.
constexpr qint64 largestReservedBody = qint64(1) << 30;

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

QString statusText(int status)
{
    return QStringLiteral("The server answered with status %1").arg(status);
}

HttpClientFailure malformedBody(int status)
{
    return HttpClientFailure(Kind::Other, statusText(status) + QStringLiteral(" and a malformed JSON body"));
}

// A reply's body as it arrives: in memory, or in a file for a request that keeps a successful
// JSON body there.
class ArrivingBody {
public:
    explicit ArrivingBody(bool toFile) : toFile_(toFile) {}

    // Takes what the reply holds. A body file that cannot be written stops the transfer.
    void take(QNetworkReply& reply)
    {
        if (failure_)
            return;
        try {
            if (toFile_ && reply.bytesAvailable() > 0 && isSuccess(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()) &&
                isJsonContentType(reply.header(QNetworkRequest::ContentTypeHeader).toByteArray()))
                file_ = BodyFile::create();
            toFile_ = false;  // decided at the first piece
            if (file_)
                takeIntoFile(reply);
            else
                takeIntoMemory(reply);
        } catch (...) {
            failure_ = std::current_exception();
            reply.abort();
        }
    }

    // Why the body could not be kept, if it could not.
    const std::exception_ptr& failure() const { return failure_; }

    // Hands the body over, the file closed; throws UnwritableStorageError when the file could not be completed.
    void handOver(HttpAnswer& answer)
    {
        answer.body = std::move(memory_);
        if (file_) {
            file_->close();
            answer.bodyFile = std::move(file_);
        }
    }

private:
    // Read straight into the end of the array, reserved at its announced length first: grown step
    // by step, each step copies all that came before.
    void takeIntoMemory(QNetworkReply& reply)
    {
        if (memory_.capacity() == 0) {
            const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
            memory_.reserve(std::clamp<qint64>(announced, 0, largestReservedBody));
        }
        const qsizetype held = memory_.size();
        memory_.resize(held + reply.bytesAvailable());
        memory_.resize(held + std::max<qint64>(reply.read(memory_.data() + held, memory_.size() - held), 0));
    }

    void takeIntoFile(QNetworkReply& reply)
    {
        char piece[1 << 16];
        for (qint64 read; (read = reply.read(piece, sizeof piece)) > 0;)
            file_->append(piece, std::size_t(read));
    }

    bool toFile_;
    QByteArray memory_;
    std::shared_ptr<BodyFile> file_;
    std::exception_ptr failure_;
};

Outcome<HttpAnswer> failed(Kind kind, const QString& message, std::optional<HttpAnswer> answer = std::nullopt)
{
    return Outcome<HttpAnswer>::failure(std::make_exception_ptr(HttpClientFailure(kind, message, std::move(answer))));
}

Outcome<HttpAnswer> outcomeOf(QNetworkReply& reply, ArrivingBody& body, const TransferWatch& watch,
                              std::chrono::milliseconds stallLimit)
{
    // A body the disk could not take is the host's to tell, as any data that cannot be stored.
    if (isStorageFailure(body.failure()))
        return Outcome<HttpAnswer>::failure(body.failure());
    if (body.failure()) {
        try {
            std::rethrow_exception(body.failure());
        } catch (const std::exception& error) {
            return failed(Kind::Other, QString::fromUtf8(error.what()));
        }
    }
    HttpAnswer answer;
    answer.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!watch.breach().isEmpty())
        return failed(Kind::ConnectionError, watch.breach());
    // Otherwise only Qt cancels a request: when the stall limit passes.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return failed(Kind::ConnectionError, QStringLiteral("The server sent nothing for %1 ms").arg(stallLimit.count()));
    if (answer.status == 0) {
        return Outcome<HttpAnswer>::failure(
            std::make_exception_ptr(HttpClientFailure(kindOfNetworkError(reply.error()), reply.errorString(),
                                                      std::nullopt, isNetworkUnreachable(reply.error()))));
    }
    answer.contentType = reply.header(QNetworkRequest::ContentTypeHeader).toByteArray();
    body.take(reply);  // anything still unread, normally nothing
    try {
        body.handOver(answer);
    } catch (const UnwritableStorageError&) {
        return Outcome<HttpAnswer>::failure(std::current_exception());
    } catch (const AppError& error) {
        return failed(Kind::Other, error.message());
    }
    const bool decoded = answer.bodyFile || decodeBody(answer);
    if (!isSuccess(answer.status))
        return failed(Kind::BadResponse, statusText(answer.status), answer);
    if (!decoded)
        return Outcome<HttpAnswer>::failure(std::make_exception_ptr(malformedBody(answer.status)));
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

void checkBodyFile(const HttpAnswer& answer, const StopRequest& stop)
{
    if (!answer.bodyFile)
        return;
    try {
        checkJsonDocumentFile(answer.bodyFile->path(), stop);
    } catch (const AppError&) {
        throw malformedBody(answer.status);
    }
}

HttpClient::HttpClient(ServerSettings settings, RequestStep requestStep, Scheduler& scheduler)
    : settings_(std::move(settings)), requestStep_(std::move(requestStep)), scheduler_(&scheduler)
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
    if (request.keepsBodyInFile)
        reply->setReadBufferSize(kFileBodyReadAhead);
    // The body is taken as it arrives: left in the reply until the end, a large answer is held
    // in Qt's buffers and then once more whole.
    auto body = std::make_shared<ArrivingBody>(request.keepsBodyInFile);
    auto watch = std::make_shared<TransferWatch>(*scheduler_, *reply, request.bounds);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, watch] {
        const qint64 arriving = reply->bytesAvailable();
        body->take(*reply);
        watch->onArrived(arriving);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, body, watch, request, completion, stallLimit] {
        reply->deleteLater();
        deliver(request, outcomeOf(*reply, *body, *watch, stallLimit), completion);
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
        return;
    } catch (...) {
        // Not the client's own failure (a body the disk could not take): the caller's to handle.
    }
    completion(std::move(outcome));
}

}  // namespace tavrinex
