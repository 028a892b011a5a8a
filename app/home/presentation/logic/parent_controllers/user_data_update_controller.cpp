/*
 * Holds the signed-in learner's row, read from the local user table through
 * FetchUserByIdFromLocalUseCase, and notifies after every reload.
 */
#include "home/presentation/logic/parent_controllers/user_data_update_controller.h"

#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"

namespace tavrinex {

UserDataUpdateController::UserDataUpdateController(HomeRepositoryBase& repository)
    : fetchUserByIdFromLocalUseCase_(repository)
{
    fetchUserData();
}

UserDataUpdateController& UserDataUpdateController::shared()
{
    // Function-local statics are built once, on the first call, repository before controller,
    // since the controller keeps a reference to it.
    static HomeRepository repository(HomeRemoteDatasource::instance());
    static UserDataUpdateController record(repository);
    return record;
}

void UserDataUpdateController::fetchUserData()
{
    const LocalSfStorage storage;
    if (storage.isUserSessionLive()) {
        // A live session with no stored id also leaves the previous row in place.
        if (const std::optional<std::int64_t> id = storage.fetchCurrentActiveUserId())
            currentUser_ = fetchUserByIdFromLocalUseCase_.call(*id);
    }
    notifyListeners();
}

}  // namespace tavrinex
