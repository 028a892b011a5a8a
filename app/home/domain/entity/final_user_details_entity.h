#pragma once

#include "core/util/text/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstdint>

namespace tavrinex {

// The signed-in user's record as the server keeps it, but for the PIN, which no reader needs.
struct FinalUserDetailsEntity {
    std::int64_t id = 0;
    QString name;
    QString email;
    QString mobile;
    DateTime createdAt;
    QString deviceId;
    QString gender;
    nlohmann::ordered_json latitude;
    nlohmann::ordered_json longitude;
    QString userType;
    DateTime dob;
    QString state;
    QStringList topics;
    bool lessonLockingFlag = false;

    bool operator==(const FinalUserDetailsEntity&) const = default;
};

}  // namespace tavrinex
