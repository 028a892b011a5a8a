#pragma once

#include "home/domain/usecase/progress_call_usecases.h"
#include "home/presentation/logic/progress_list/progress_row.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"

#include <optional>
#include <vector>

namespace tavrinex {

struct UserLessonProgressDetailsState {
    bool loading = false;
    bool loadedOk = false;
    // The attempts in the server's order; none when there are none.
    std::optional<std::vector<ProgressRow>> attemptList;

    bool operator==(const UserLessonProgressDetailsState&) const = default;
};

// The attempts the server records for one lesson of the learner, fetched once, unpaged.
class UserLessonProgressDetailsController {
public:
    // Starts the fetch. progressId: the lesson's id in decimal text.
    UserLessonProgressDetailsController(HomeRepositoryBase& repository, QString progressId, const Clock& clock);
    ~UserLessonProgressDetailsController();

    UserLessonProgressDetailsController(const UserLessonProgressDetailsController&) = delete;
    UserLessonProgressDetailsController& operator=(const UserLessonProgressDetailsController&) = delete;

    Observable<UserLessonProgressDetailsState> detailsState;

    void fetchComplaintStatusListFromServer();

private:
    void answered(const Outcome<APIResponse>& outcome);
    void failed(const std::exception_ptr& error);

    UserLessonProgressDetailsUsecase usecase_;
    QString progressId_;
    const Clock& clock_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
