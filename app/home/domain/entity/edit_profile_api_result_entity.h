#pragma once

#include <QString>

namespace tavrinex {

// What editing the profile on the server gave: on success the user's server id as decimal text,
// otherwise the error text to show.
struct EditProfileAPIResultEntity {
    bool success = false;
    QString resultMessage;

    bool operator==(const EditProfileAPIResultEntity&) const = default;
};

struct EditProfileAPIResultModel : EditProfileAPIResultEntity {};

}  // namespace tavrinex
