#pragma once

// HomeRemoteDatasource is both the local database and the server client. Other code reaches it
// only through HomeRepository and the use cases. Its operations are implemented in several
// files next to this one, one per area (remote_datasource_<area>.cpp); each area keeps its
// declarations in its own section below.

#include "core/database/sql_executor.h"
#include "core/database/tables/user_progress_table.h"
#include "core/util/api_response.h"
#include "home/domain/entity/edit_profile_api_result_entity.h"
#include "home/domain/entity/user_details_entity.h"
#include "platform/outcome.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavrinex {

class SqliteConnection;

class HomeRemoteDatasource {
public:
    // ---- Database object: one per thread of execution, connection opened at the first statement.

    // The calling thread's object, built on first use.
    static HomeRemoteDatasource& instance();

    HomeRemoteDatasource(const HomeRemoteDatasource&) = delete;
    HomeRemoteDatasource& operator=(const HomeRemoteDatasource&) = delete;
    ~HomeRemoteDatasource();

    // This thread's connection to the database file; it opens at the first statement.
    SqlExecutor& database();

    // ---- Lesson content queries.

    // ---- Configuration loaders.

    // ---- Progress store.

    // The progress rows of the stored course language (compared lower-cased), in stored order.
    // Throws AppError before any query when no course language is stored.
    std::vector<UserProgressTableData> getProgressOfCurrentUser();
    // Deletes the progress rows of every language; returns how many there were.
    int deleteAllProgressAfterLogout();

    // ---- Session and account calls.
    // Each sends one request through the shared client and completes once on the UI thread with
    // the call's APIResponse, or with the error the call raises (a status-200 answer that lacks
    // the member the call reads).

    using ResponseCompletion = std::function<void(Outcome<APIResponse>)>;

    // Stores the answer's data.token as the access token and empties the device token.
    void loginUser(const QString& password, const QString& userName, ResponseCompletion completion);
    // Uploads the course's progress first; deletes all local progress once the server agrees.
    void logoutUser(ResponseCompletion completion);
    // Yields the answer's "data" (the new access token); stores nothing.
    void refreshToken(const QString& deviceToken, ResponseCompletion completion);
    void sendEmailForForgotPassword(const QString& userName, ResponseCompletion completion);
    // Yields the FinalUserDetailsModel of data.user.
    void signupUser(const UserDetailsEntity& details, const QString& userName, ResponseCompletion completion);
    // Yields data.suggestions, or "data" itself when there are none.
    void checkUserName(const UserDetailsEntity& details, const QString& userName, ResponseCompletion completion);
    void changePassword(const QString& password, ResponseCompletion completion);
    // Never an APIResponse: a result with the user's id or the error text to show. Rewrites the
    // stored user object on success.
    void editUserOnServer(const UserDetailsEntity& details,
                          std::function<void(Outcome<EditProfileAPIResultModel>)> completion);

    // ---- Content and version calls.

    // ---- Progress, notification, support-request and certificate calls.
    // Ids and page numbers go into the address percent-encoded.

    void saveCurrentSublessonProgressOnServer(const std::vector<UserProgressTableData>& rows,
                                              ResponseCompletion completion);
    // Without a page number the whole list is asked for, and once its page has decoded all local
    // progress is deleted, so the server's list can replace it.
    void fetchUserLessonProgressList(const std::optional<QString>& pageNumber, ResponseCompletion completion);
    void fetchLessonProgressAttemptsListFromServer(const QString& id, ResponseCompletion completion);
    // Yields a std::vector<UserProgressModel>.
    void fetchCurrentSublessonProgressFromServer(ResponseCompletion completion);
    void fetchNotificationList(const QString& pageNumber, ResponseCompletion completion);
    void markAsReadNotificationOnServer(const QString& id, ResponseCompletion completion);
    void fetchComplaintList(const QString& pageNumber, ResponseCompletion completion);
    void postComplaintData(const QString& lessonId, const QString& description, const QString& title,
                           ResponseCompletion completion);
    // Yields the ContactDovrelDetailsModel of data.complaint.
    void fetchComplaintDetails(const QString& id, ResponseCompletion completion);
    void cancelComplaint(const QString& id, ResponseCompletion completion);
    void getCertificateUrl(bool master, ResponseCompletion completion);

private:
    HomeRemoteDatasource();

    class LazyConnection;
    std::unique_ptr<LazyConnection> connection_;
};

}  // namespace tavrinex
