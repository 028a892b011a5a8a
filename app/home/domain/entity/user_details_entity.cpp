/*
 * Writes the account fields to the developer log under a heading, one entry each, leaving out the
 * password, latitude and longitude.
 */
#include "home/domain/entity/user_details_entity.h"

#include "platform/diagnostic_log.h"

namespace tavrinex {

void UserDetailsEntity::printUserDetails() const
{
    logDeveloper(QStringLiteral("User Details are as follows :-"));
    for (const QString* field : {&userType, &name, &mobile, &email, &gender, &dob, &state})
        logDeveloper(*field);
}

}  // namespace tavrinex
