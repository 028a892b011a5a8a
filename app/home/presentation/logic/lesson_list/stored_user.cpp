/*
 * Reads the signed-in learner that LocalSfStorage keeps as JSON text and decodes it.
 * readStoredUserDetails turns the throwing reader into a status.
 */
#include "home/presentation/logic/lesson_list/stored_user.h"

#include "core/util/http/json_document.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

FinalUserDetailsModel storedSignedInUser()
{
    const std::optional<QString> userObject = LocalSfStorage().getUserObject();
    if (!userObject)
        throw AppError(QStringLiteral("No signed-in user is stored"));
    return FinalUserDetailsModel::fromJson(parseJsonDocument(userObject->toStdString()));
}

StoredUserDetails readStoredUserDetails()
{
    // An absent user object counts as missing and is not logged.
    if (!LocalSfStorage().getUserObject())
        return {};
    try {
        return {StoredUserDetails::Status::read, storedSignedInUser()};
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("The stored user cannot be read: ") + QString::fromUtf8(error.what()));
        return {StoredUserDetails::Status::unreadable, {}};
    }
}

}  // namespace tavrinex
