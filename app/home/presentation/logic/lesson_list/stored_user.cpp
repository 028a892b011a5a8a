#include "home/presentation/logic/lesson_list/stored_user.h"

#include "core/util/http/json_document.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_error.h"

namespace tavrinex {

FinalUserDetailsModel storedSignedInUser()
{
    const std::optional<QString> userObject = LocalSfStorage().getUserObject();
    if (!userObject)
        throw AppError(QStringLiteral("No signed-in user is stored"));
    return FinalUserDetailsModel::fromJson(parseJsonDocument(userObject->toStdString()));
}

}  // namespace tavrinex
