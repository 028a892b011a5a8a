/*
 * Implements HomeRepository by handing each request to a collaborator. Server calls go to the
 * member datasource_. Content operations go to a RemoteIsolateDatasource built per call over
 * scheduler_, and preference changes go to a LocalSfStorage built per call. Answers that arrive as
 * decoded documents (force-update info, the lesson list and the other master data) pass through
 * asEntity, which moves the decoded model into its domain entity before the caller's completion
 * runs. The remaining calls pass their completion through untouched.
 */
#include "home/data/repo/home_repository.h"

#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/datasource/remote_isolate_datasource.h"
#include "home/data/model/force_update_model.h"
#include "home/data/model/lesson_data_model.h"
#include "home/data/model/othermaster_data_model.h"

namespace tavrinex {
namespace {

// Hands a decoded document on as its domain record.
template <typename Model>
std::function<void(Outcome<Model>)> asEntity(HomeRepositoryBase::Completion<typename Model::Entity> completion)
{
    using Entity = typename Model::Entity;
    // The record is moved on, not copied: a course's lessons are large.
    return [completion = std::move(completion)](Outcome<Model> outcome) {
        // A failure is passed on with its error unchanged, as a failure of the entity type, and no
        // model is taken out.
        if (!outcome.hasValue()) {
            completion(Outcome<Entity>::failure(outcome.error()));
            return;
        }
        // The outcome is cast to an rvalue so its value can be moved out; the outcome is not used
        // again.
        Model model = std::move(outcome).value();
        // The model is handed on as an rvalue of its Entity type, so the entity is moved from the
        // model rather than copied.
        completion(Outcome<Entity>(static_cast<Entity&&>(model)));
    };
}

}  // namespace

// ---- Server calls.

void HomeRepository::fetchForceUpdateInfo(Completion<ForceUpdateInfo> completion)
{
    // The datasource delivers a ForceUpdateModel, and asEntity turns it into the ForceUpdateInfo
    // the caller expects.
    datasource_.fetchWindowsUpdateForceInfo(asEntity<ForceUpdateModel>(std::move(completion)));
}

void HomeRepository::logoutUser(ResponseCompletion completion) { datasource_.logoutUser(std::move(completion)); }

void HomeRepository::refreshToken(const QString& deviceToken, ResponseCompletion completion)
{
    datasource_.refreshToken(deviceToken, std::move(completion));
}

void HomeRepository::loginUser(const QString& password, const QString& userName, ResponseCompletion completion)
{
    datasource_.loginUser(password, userName, std::move(completion));
}

void HomeRepository::signupUser(const UserDetailsEntity& details, const QString& userName,
                                ResponseCompletion completion)
{
    datasource_.signupUser(details, userName, std::move(completion));
}

void HomeRepository::checkUserName(const UserDetailsEntity& details, const QString& userName,
                                   ResponseCompletion completion)
{
    datasource_.checkUserName(details, userName, std::move(completion));
}

void HomeRepository::sendEmailForForgotPassword(const QString& userName, ResponseCompletion completion)
{
    datasource_.sendEmailForForgotPassword(userName, std::move(completion));
}

void HomeRepository::changePassword(const QString& newPassword, ResponseCompletion completion)
{
    datasource_.changePassword(newPassword, std::move(completion));
}

void HomeRepository::editUserOnServer(const UserDetailsEntity& details,
                                      Completion<EditProfileAPIResultModel> completion)
{
    datasource_.editUserOnServer(details, std::move(completion));
}

void HomeRepository::fetchLessonListFromServer(const QString& courseLanguage,
                                               Completion<LessonModelBaseEntity> completion)
{
    // This is the only server call that also passes scheduler_ to the datasource.
    datasource_.fetchLessonListFromServer(courseLanguage, scheduler_,
                                          asEntity<lesson_data_model::LessonModel>(std::move(completion)));
}

void HomeRepository::fetchOtherMasterDataFromServer(const QString& courseLanguage,
                                                    Completion<OtherMasterModelBaseEntity> completion)
{
    // The datasource decodes an OtherMasterModel, whose first fault comes back as a failure
    // outcome that asEntity passes on.
    datasource_.fetchOtherMasterDataFromServer(
        courseLanguage, asEntity<othermaster_data_model::OtherMasterModel>(std::move(completion)));
}

void HomeRepository::downloadMediaContent(const QString& courseLanguage, std::function<void(QString)> completion)
{
    datasource_.downloadMediaContent(courseLanguage, std::move(completion));
}

void HomeRepository::fetchCurrentLessonProgressListFromServer(const std::optional<QString>& pageNumber,
                                                              ResponseCompletion completion)
{
    // pageNumber is passed on as it is, including when it is empty. The raw response goes to the
    // completion undecoded.
    datasource_.fetchUserLessonProgressList(pageNumber, std::move(completion));
}

void HomeRepository::fetchLessonProgressDetailsListFromServer(const QString& progressId,
                                                              ResponseCompletion completion)
{
    // Goes to the datasource's attempts-list call, under a different name from this method.
    datasource_.fetchLessonProgressAttemptsListFromServer(progressId, std::move(completion));
}

void HomeRepository::saveCurrentSublessonProgressOnServer(const std::vector<UserProgressTableData>& rows,
                                                          ResponseCompletion completion)
{
    datasource_.saveCurrentSublessonProgressOnServer(rows, std::move(completion));
}

// done takes no argument, so the caller learns only that sending ended, not whether it succeeded.
void HomeRepository::sendUnsentProgress(std::function<void()> done) { datasource_.sendUnsentProgress(std::move(done)); }

void HomeRepository::fetchCurrentSublessonProgressFromServer(ResponseCompletion completion)
{
    datasource_.fetchCurrentSublessonProgressFromServer(std::move(completion));
}

void HomeRepository::fetchNotificationList(const QString& pageNumber, ResponseCompletion completion)
{
    datasource_.fetchNotificationList(pageNumber, std::move(completion));
}

void HomeRepository::markNotificationAsReadOnServer(const QString& notificationId, ResponseCompletion completion)
{
    // Goes to the datasource's markAsReadNotificationOnServer.
    datasource_.markAsReadNotificationOnServer(notificationId, std::move(completion));
}

void HomeRepository::fetchComplaintList(const QString& pageNumber, ResponseCompletion completion)
{
    datasource_.fetchComplaintList(pageNumber, std::move(completion));
}

void HomeRepository::fetchComplaintDetails(const QString& requestId, ResponseCompletion completion)
{
    datasource_.fetchComplaintDetails(requestId, std::move(completion));
}

void HomeRepository::cancelComplaint(const QString& requestId, ResponseCompletion completion)
{
    datasource_.cancelComplaint(requestId, std::move(completion));
}

void HomeRepository::sendComplaintData(const QString& lessonId, const QString& description, const QString& title,
                                       ResponseCompletion completion)
{
    // Arguments keep their order: lesson, description, title. All three are QString, so swapping
    // two of them still compiles.
    datasource_.postComplaintData(lessonId, description, title, std::move(completion));
}

void HomeRepository::getCertificatePath(bool master, ResponseCompletion completion)
{
    // The master flag is passed as given to the datasource's getCertificateUrl.
    datasource_.getCertificateUrl(master, std::move(completion));
}

// ---- Content operations.

void HomeRepository::wipeAllDataFromLocalDatabase(const QString& courseLanguage, ProgressListener progress,
                                                  Completion<bool> completion)
{
    // Each content operation builds its own RemoteIsolateDatasource over the shared scheduler_;
    // none is kept between calls. The progress listener and completion are moved in.
    RemoteIsolateDatasource(scheduler_).wipeAllDataFromLocalDatabase(courseLanguage, std::move(progress),
                                                                     std::move(completion));
}

void HomeRepository::saveLessonDataInLocalDb(const QString& courseLanguage, LessonModelBaseEntity entity,
                                             ProgressListener progress, Completion<bool> completion)
{
    // The entity is taken by value and moved on, so a caller that passes an rvalue avoids any copy
    // of the lessons.
    RemoteIsolateDatasource(scheduler_).saveLessonDataInLocalDb(courseLanguage, std::move(entity), std::move(progress),
                                                                std::move(completion));
}

void HomeRepository::saveOtherMasterDataInLocalDb(const QString& courseLanguage,
                                                  const OtherMasterModelBaseEntity& entity, ProgressListener progress,
                                                  Completion<bool> completion)
{
    // Unlike the lesson data, this entity is passed by const reference.
    RemoteIsolateDatasource(scheduler_).saveOtherMasterDataInLocalDb(courseLanguage, entity, std::move(progress),
                                                                     std::move(completion));
}

void HomeRepository::extractMediaContent(const QString& extractionFolder, const QString& archivePath,
                                         Completion<bool> completion)
{
    // The extraction folder comes first and the archive path second. Both are QString, so a
    // swapped pair still compiles.
    RemoteIsolateDatasource(scheduler_).extractMediaContent(extractionFolder, archivePath, std::move(completion));
}

// ---- Preferences.

bool HomeRepository::createSession(const nlohmann::ordered_json& loginAnswer)
{
    // The result is the storage's own success flag. The repository itself holds no session state.
    return LocalSfStorage().createUserSession(loginAnswer);
}

void HomeRepository::changeCourseLanguage(const QString& courseLanguage)
{
    LocalSfStorage().changeCourseLanguage(courseLanguage);
}

void HomeRepository::setDubiousKeys(std::int64_t backslashKeyRow, std::int64_t deleteKeyRow)
{
    // Both rows are std::int64_t, so swapping the backslash row and the delete row still compiles.
    // The order given here is kept as passed.
    LocalSfStorage().setDubiousKeys(backslashKeyRow, deleteKeyRow);
}

}  // namespace tavrinex
