/*
 * Loads the stored user object from local preferences and decodes it into a FinalUserDetailsModel,
 * telling missing, unreadable and read apart.
 */
#include "home/data/model/stored_user_details.h"

#include "core/util/http/json_document.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

StoredUserDetails readStoredUserDetails()
{
    const std::optional<QString> userObject = LocalSfStorage().getUserObject();
    // With no stored object, the default status, missing, is returned.
    if (!userObject)
        return {};
    // Any std::exception, whether from parsing or from decoding, ends here as unreadable.
    try {
        return {StoredUserDetails::Status::read, FinalUserDetailsModel::fromJson(parseJsonDocument(userObject->toStdString()))};
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("The stored user cannot be read: ") + QString::fromUtf8(error.what()));
        return {StoredUserDetails::Status::unreadable, {}};
    }
}

}  // namespace tavrinex
