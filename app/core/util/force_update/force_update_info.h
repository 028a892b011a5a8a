#pragma once

#include <QString>

namespace tavrinex {

// The version check's answer for this desktop platform: the version it requires and whether
// the update is forced.
struct ForceUpdateInfo {
    QString version;
    bool forceUpdate = false;

    bool operator==(const ForceUpdateInfo&) const = default;
};

}  // namespace tavrinex
