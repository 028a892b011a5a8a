#pragma once

#include <QString>

namespace tavrinex {

// The lesson list's content pipeline, chosen when the application is built; both texts are
// compared lower-cased.
struct ContentSyncSettings {
    // "online": the server; "offline": the offline import of a package the learner picks;
    // "close": the stored lessons only; any other value loads nothing.
    QString contentSourceMode;
    // "yes": download and extract the course's audio archive; "no": skip it; any other value
    // ends the sync after the two saves with the status area empty.
    QString mediaDownloadMode;

    // This application's: the server, with the audio archive.
    static ContentSyncSettings build() { return {QStringLiteral("online"), QStringLiteral("yes")}; }
};

}  // namespace tavrinex
