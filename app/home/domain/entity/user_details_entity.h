#pragma once

#include <QString>

namespace tavrinex {

// The account data that the sign-up and edit-profile forms fill.
struct UserDetailsEntity {
    QString userType;
    QString name;
    QString mobile;
    QString email;
    QString gender;
    QString password;
    QString state;
    QString dob;
    QString latitude;
    QString longitude;
};

}  // namespace tavrinex
