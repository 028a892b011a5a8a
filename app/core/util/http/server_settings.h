#pragma once

#include <QString>
#include <QUrl>

namespace tavrinex {

// HTTPS, or plain HTTP to this machine only (the local test server): the addresses the
// application sends requests to or downloads from.
bool isSecureOrLoopbackAddress(const QUrl& address);

// Where the server is and the key it expects. Read once at start from the environment
// (TAVRINEX_SERVER_URL, TAVRINEX_API_KEY) or, for what the environment leaves unset, from the
// file "server.ini" in the application support directory (keys server_url and api_key).
struct ServerSettings {
    QUrl baseAddress;
    QString apiKey;

    // HTTPS, or plain HTTP to this machine only (the local test server); and a key.
    bool isUsable() const;
    // The address of a call: the base address, "/api/v2/" and the call's path with its query
    // exactly as written.
    QUrl addressOf(const QString& path) const;

    // Logs a warning (never the key) when the settings are missing or unusable.
    static ServerSettings load();
};

}  // namespace tavrinex
