#pragma once

#include "core/util/http/body_file.h"
#include "platform/app_error.h"
#include "platform/transfer_bounds.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace tavrinex {

// One request of a server call. Headers go out in the order they were set.
struct HttpRequest {
    QByteArray method = "GET";
    QString path;  // under "/api/v2/", with its query as written
    QList<QPair<QByteArray, QByteArray>> headers;
    std::optional<QByteArray> body;
    // Set on the one sending again after a token refresh, which never starts another refresh.
    bool resentAfterRefresh = false;
    // Set for a large document its caller decodes piece by piece: a JSON answer of status 200 to
    // 299 is then written to a temporary file as it arrives (`HttpAnswer::bodyFile`), never held
    // in memory, and left for the caller to check (checkBodyFile in http_client.h).
    bool keepsBodyInFile = false;
    // Besides the client's stall limit; a request that passes them fails as a connection error.
    TransferBounds bounds{kSmallAnswerTimeLimit};

    // Replaces a header of the same name (compared without case) or adds it at the end.
    void setHeader(const QByteArray& name, const QByteArray& value);
    std::optional<QByteArray> header(const QByteArray& name) const;
};

// The server's answer. `data` is the decoded body when its content type is JSON (null when the
// body is empty, or kept in a file), else the body's text.
struct HttpAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;  // empty when kept in a file
    std::shared_ptr<const BodyFile> bodyFile;  // set when the request asked for it and the body came
    nlohmann::ordered_json data;

    bool hasBody() const { return !body.isEmpty() || bodyFile; }
};

// A request the HTTP client could not complete.
class HttpClientFailure : public AppError {
public:
    enum class Kind {
        ConnectionError,  // the server could not be reached
        NetworkError,     // the connection broke or the answer was not valid HTTP
        BadResponse,      // a status outside 200 to 299; the answer is attached
        Other,            // TLS failures, an answer marked JSON that cannot be decoded, ...
    };

    HttpClientFailure(Kind kind, QString message, std::optional<HttpAnswer> answer = std::nullopt,
                      bool networkUnreachable = false)
        : AppError(std::move(message)), kind_(kind), answer_(std::move(answer)), networkUnreachable_(networkUnreachable)
    {
    }

    Kind kind() const { return kind_; }
    const std::optional<HttpAnswer>& answer() const { return answer_; }
    // This computer has no way to the server (no network, or the host name does not resolve).
    bool networkUnreachable() const { return networkUnreachable_; }

private:
    Kind kind_;
    std::optional<HttpAnswer> answer_;
    bool networkUnreachable_;
};

}  // namespace tavrinex
