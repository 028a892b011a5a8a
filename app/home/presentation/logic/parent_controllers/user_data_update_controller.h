#pragma once

#include "core/database/tables/user_table.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "platform/listener_list.h"

#include <optional>

namespace tavrinex {

// The signed-in learner's row of the local user table, reloaded on request. Every reload
// notifies, whatever it found, so screens showing the learner rebuild from the stored user.
class UserDataUpdateController final : public ChangeNotifier {
public:
    // Reloads at once.
    explicit UserDataUpdateController(HomeRepositoryBase& repository);

    // The process's one record, made on first use over the process's database object.
    static UserDataUpdateController& shared();

    // Without a live session the row is kept as it was.
    void fetchUserData();

    const std::optional<UserTableData>& currentUser() const { return currentUser_; }

private:
    FetchUserByIdFromLocalUseCase fetchUserByIdFromLocalUseCase_;
    std::optional<UserTableData> currentUser_;
};

}  // namespace tavrinex
