#pragma once

#include "core/util/http_client.h"

#include <memory>

namespace tavrinex {

// Owns the process-wide HTTP client of the server calls. Its request step puts
// "Authorization: Bearer <access token>" ("Bearer null" without a token) on every request.
// Lives on the UI thread.
class DioHandler {
public:
    static DioHandler& shared();

    // Creates the clients from the server settings read at start. Runs once; a second call
    // throws AppError.
    void initialize();
    void initialize(ServerSettings settings);

    // The shared client; throws AppError before `initialize`.
    HttpClient& httpClient() const;
    // A client without the request and error steps, for the calls that must not carry the
    // session (the version check).
    HttpClient& clientWithoutSession() const;

private:
    DioHandler() = default;

    std::unique_ptr<HttpClient> httpClient_;
    std::unique_ptr<HttpClient> clientWithoutSession_;
};

}  // namespace tavrinex
