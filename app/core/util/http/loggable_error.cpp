/*
 * Turns a captured exception into one log line by rethrowing it and catching it by type. An HTTP
 * client failure gives its kind, its status when an answer came, and its message. Format and
 * application errors give their message, and a JSON library error gives only its id. Any other
 * standard exception gives its what() text, and anything else a fixed text.
 */
#include "core/util/http/loggable_error.h"

#include "core/util/http/http_message.h"
#include "platform/format_error.h"

#include <nlohmann/json.hpp>

namespace tavrinex {
namespace {

// Kinds without a case of their own, Other included, leave the switch and get the generic text.
QString kindOf(HttpClientFailure::Kind kind)
{
    switch (kind) {
    case HttpClientFailure::Kind::ConnectionError:
        return QStringLiteral("connection error");
    case HttpClientFailure::Kind::NetworkError:
        return QStringLiteral("network error");
    case HttpClientFailure::Kind::BadResponse:
        return QStringLiteral("bad response");
    case HttpClientFailure::Kind::Other:
        break;
    }
    return QStringLiteral("HTTP failure");
}

}  // namespace

QString loggableError(std::exception_ptr error)
{
    // Handlers are tried from top to bottom, so an error that matches several of these types
    // through inheritance takes the first one listed.
    try {
        std::rethrow_exception(error);
    } catch (const HttpClientFailure& failure) {
        QString text = kindOf(failure.kind());
        if (failure.answer())
            text += QStringLiteral(" (status %1)").arg(failure.answer()->status);
        return text + QStringLiteral(": ") + failure.message();
    } catch (const FormatError& failure) {
        return QStringLiteral("format error: ") + failure.message();
    } catch (const AppError& failure) {
        return QStringLiteral("error: ") + failure.message();
    } catch (const nlohmann::json::exception& failure) {
        return QStringLiteral("JSON error %1").arg(failure.id);
    } catch (const std::exception& failure) {
        return QStringLiteral("error: ") + QString::fromUtf8(failure.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace tavrinex
