/*
 * Fetches the attempts of one lesson once through UserLessonProgressDetailsUsecase and publishes
 * the result in detailsState. The answer is read with the same readProgressPage as the progress
 * list, but every row is kept at once instead of being paged. Completions are wrapped by guard_,
 * and the destructor releases that guard.
 */
#include "home/presentation/logic/progress_list/user_lesson_progress_details_controller.h"

namespace tavrinex {

UserLessonProgressDetailsController::UserLessonProgressDetailsController(HomeRepositoryBase& repository,
                                                                         QString progressId, const Clock& clock)
    : usecase_(repository), progressId_(std::move(progressId)), clock_(clock)
{
    fetchComplaintStatusListFromServer();
}

UserLessonProgressDetailsController::~UserLessonProgressDetailsController() { guard_.release(); }

void UserLessonProgressDetailsController::fetchComplaintStatusListFromServer()
{
    // A second call while a fetch runs is refused and logged, so at most one completion is
    // pending.
    if (detailsState.value().loading) {
        logDeveloper(QStringLiteral("fetchLessonListFromServer already busy in fetching data"));
        return;
    }
    detailsState.update([](UserLessonProgressDetailsState& state) {
        state.loading = true;
        state.loadedOk = false;
    });
    try {
        // A request that throws before any answer is handled as a failed fetch, which clears
        // loading.
        usecase_.call(progressId_, guard_.wrap([this](const Outcome<APIResponse>& outcome) { answered(outcome); }));
    } catch (...) {
        failed(std::current_exception());
    }
}

void UserLessonProgressDetailsController::answered(const Outcome<APIResponse>& outcome)
{
    try {
        const APIResponse& response = outcome.value();
        // A failure answer clears the attempts without logging; only thrown errors go through
        // failed and are logged.
        if (response.failure() != nullptr) {
            detailsState.set({.loading = false, .loadedOk = false, .attemptList = std::nullopt});
            return;
        }
        const auto* body = response.success()->as<JsonValue>();
        if (body == nullptr)
            throw AppError(QStringLiteral("The attempts answer is not a document"));
        ListPage<ProgressRow> page = readProgressPage(JsonFields(*body).objectMember("data"), clock_);
        // A zero total and an empty page both count as loaded with no attempts, so the screen
        // shows its empty state rather than a failure.
        if (page.totalCount < 1 || page.rows.empty())
            detailsState.set({.loading = false, .loadedOk = true, .attemptList = std::nullopt});
        else
            detailsState.set({.loading = false, .loadedOk = true, .attemptList = std::move(page.rows)});
    } catch (...) {
        // A missing "data" object or a value of the wrong kind thrown by readProgressPage ends
        // here.
        failed(std::current_exception());
    }
}

void UserLessonProgressDetailsController::failed(const std::exception_ptr& error)
{
    detailsState.set({.loading = false, .loadedOk = false, .attemptList = std::nullopt});
    logDeveloper(paged_list_log::failed + errorText(error));
}

}  // namespace tavrinex
