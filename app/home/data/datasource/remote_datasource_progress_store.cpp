#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "platform/app_error.h"

namespace tavrinex {

std::vector<UserProgressTableData> HomeRemoteDatasource::getProgressOfCurrentUser()
{
    const auto courseLanguage = LocalSfStorage().getCurrentCourseLanguage();
    if (!courseLanguage)
        throw AppError(QStringLiteral("No course language is stored"));
    return UserProgressTableTable(database()).select(UserProgressTable::language == courseLanguage->toLower());
}

int HomeRemoteDatasource::deleteAllProgressAfterLogout()
{
    return UserProgressTableTable(database()).deleteWhere({});
}

}  // namespace tavrinex
