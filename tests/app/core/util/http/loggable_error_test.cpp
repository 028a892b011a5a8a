/*
 * Checks the one-line text loggableError gives for each kind of exception: each kind of
 * HttpClientFailure, FormatError, AppError, a nlohmann parse error, a standard exception and a
 * thrown value that is no exception. The expected texts hold the kind, the status and the message,
 * and none of the token or password held by the answer or document.
 */
#include "core/util/http/loggable_error.h"

#include "core/util/http/http_message.h"
#include "platform/format_error.h"
#include "support/qstring_printer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tavrinex {
namespace {

// Captures the parse error thrown by an unterminated document that holds a password. It returns an
// empty pointer only if the text parsed.
std::exception_ptr jsonParseError()
{
    try {
        const auto document = nlohmann::json::parse(R"({"password":"typing2468")");
        (void)document;
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

TEST(LoggableError, GivesKindStatusAndMessageButNeverWhatTheAnswerOrDocumentHeld)
{
    // The answer's body and decoded data hold a token that must not reach the logged text.
    HttpAnswer answer{.status = 422, .body = R"({"token":"secret-token"})"};
    answer.data = nlohmann::ordered_json::parse(answer.body.toStdString());
    const struct {
        const char* name;
        std::exception_ptr error;
        QString logged;
    } cases[] = {
        {"bad response", std::make_exception_ptr(HttpClientFailure(HttpClientFailure::Kind::BadResponse, "422", answer)),
         "bad response (status 422): 422"},
        {"no connection", std::make_exception_ptr(HttpClientFailure(HttpClientFailure::Kind::ConnectionError, "Connection refused")),
         "connection error: Connection refused"},
        {"format", std::make_exception_ptr(FormatError("Not a date")), "format error: Not a date"},
        {"application", std::make_exception_ptr(AppError("No user id")), "error: No user id"},
        {"JSON", jsonParseError(), "JSON error 101"},
        {"standard", std::make_exception_ptr(std::out_of_range("index")), "error: index"},
        {"anything else", std::make_exception_ptr(42), "unknown error"},
    };
    // SCOPED_TRACE names the case in any failure.
    for (const auto& error : cases) {
        SCOPED_TRACE(error.name);
        EXPECT_EQ(loggableError(error.error), error.logged);
    }
}

}  // namespace
}  // namespace tavrinex
