#pragma once

#include <QString>

namespace tavrinex::content_sync_settings {

// The build's choice of the lesson list's content pipeline, compared lower-cased.
// contentSourceMode: "online" (the server), "offline" (the offline import), "close" (the stored
// lessons only). mediaDownloadMode: "yes" (download and extract the audio archive), "no".
inline const QString contentSourceMode = QStringLiteral("online");
inline const QString mediaDownloadMode = QStringLiteral("yes");

}  // namespace tavrinex::content_sync_settings
