/*
 * Issues the home screen's HTTP calls for progress, notifications, complaints and certificates
 * through the shared HTTP client. Each call builds a standard request from a method, a path and a
 * locale, adds a JSON body when there is one, and gives a reader that turns the answer into the
 * value its completion receives. Progress uploads go through postProgressObjects, whose completion
 * also gets the HTTP status. The unpaged progress list first sends the unacknowledged progress,
 * and only then replaces the local rows.
 */
#include "core/util/http/dio_handler.h"
#include "home/data/datasource/progress_upload_body.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/datasource/server_request.h"
#include "home/data/model/contact_dovrel_details_model.h"
#include "home/data/model/json_fields.h"
#include "home/data/model/user_progress_model.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

// The body is attached only when one is given. The reader and the completion go to
// sendStandardCall unchanged, so this helper never sees the HTTP status.
void send(QByteArray method, const QString& path, const std::optional<QString>& courseLanguage, ResultReader readResult,
          HomeRemoteDatasource::ResponseCompletion completion, const std::optional<JsonValue>& body = std::nullopt)
{
    auto request = ServerRequest::standard(std::move(method), path, courseLanguage);
    if (body)
        request.body(*body);
    sendStandardCall(DioHandler::shared().httpClient(), request.build(), std::move(readResult), std::move(completion));
}

// Every progress path starts at user_progress_trackings. A suffix such as a page query, "/id" or
// "/current_progress" is appended as it is, so it must carry its own separator.
QString progressPath(const QString& suffix = QString()) { return QStringLiteral("user_progress_trackings") + suffix; }

}  // namespace

JsonValue HomeRemoteDatasource::progressObjectsOf(const std::vector<UserProgressTableData>& rows)
{
    // One clock serves every call. progressUploadBody is given it along with the rows.
    static const SystemClock clock;
    // Only the "data" member of the built body is returned; postProgressObjects wraps it under
    // "data" again before sending.
    return progressUploadBody(rows, clock)["data"];
}

void HomeRemoteDatasource::postProgressObjects(const JsonValue& objects, const std::optional<QString>& locale,
                                               StatusSeeingCompletion completion)
{
    logStandardOutput(QStringLiteral("data is ") + QString::fromStdString(objects.dump()));
    JsonValue body;
    body["data"] = objects;
    auto request = ServerRequest::standard("POST", progressPath(), locale);
    request.body(body);
    // The status-seeing variant also hands the HTTP status to the completion. postUnsentBatch uses
    // it to tell a lasting refusal from a failure worth retrying.
    sendStandardCallSeeingStatus(DioHandler::shared().httpClient(), request.build(), wholeAnswer(), std::move(completion));
}

void HomeRemoteDatasource::fetchUserLessonProgressList(const std::optional<QString>& pageNumber,
                                                       ResponseCompletion completion)
{
    // With a page number, only that page is fetched and no local row is touched.
    if (pageNumber) {
        send("GET", progressPath(pageQuery(*pageNumber)), storedCourseLanguage(), wholeAnswer(), std::move(completion));
        return;
    }
    // The whole list replaces the local progress: what the server has not acknowledged goes
    // first, and nothing is deleted before the list's page has decoded.
    sendUnsentProgress([this, completion = std::move(completion)] {
        send("GET", progressPath(), storedCourseLanguage(), [this](const HttpAnswer& answer) -> std::any {
            // The decoded model is discarded. The call stands here so that the deletion on the
            // next line runs only after the decode has returned.
            UserLessonProgressStatusListModel::fromJson(JsonFields(answer.data).present("data"));
            // Rows whose sub-lesson still has an unsent record for the signed-in learner survive
            // this deletion.
            deleteProgressExceptUnsent();
            // The completion gets the raw answer, not the decoded model.
            return answer.data;
        }, completion);
    });
}

void HomeRemoteDatasource::fetchLessonProgressAttemptsListFromServer(const QString& id, ResponseCompletion completion)
{
    // The id goes through encodedComponent before it becomes a single segment after the progress
    // path.
    send("GET", progressPath(u'/' + encodedComponent(id)), storedCourseLanguage(), wholeAnswer(), std::move(completion));
}

void HomeRemoteDatasource::fetchCurrentSublessonProgressFromServer(ResponseCompletion completion)
{
    send("GET", progressPath(QStringLiteral("/current_progress")), storedCourseLanguage(),
         [](const HttpAnswer& answer) -> std::any {
             logStandardOutput(QString::fromStdString(answer.data.dump()));
             std::vector<UserProgressModel> progress;
             // Each element of the "data" array becomes one UserProgressModel, so the completion
             // receives a vector rather than JSON.
             for (const JsonValue& record : JsonFields(answer.data).array("data"))
                 progress.push_back(UserProgressModel::fromJson(record));
             return progress;
         },
         std::move(completion));
}

void HomeRemoteDatasource::fetchNotificationList(const QString& pageNumber, ResponseCompletion completion)
{
    // Notifications and complaint listing use marathiLocale, not the stored course language.
    send("GET", QStringLiteral("notifications") + pageQuery(pageNumber), marathiLocale, wholeAnswer(), std::move(completion));
}

void HomeRemoteDatasource::markAsReadNotificationOnServer(const QString& id, ResponseCompletion completion)
{
    send("PATCH", QStringLiteral("notifications/") + encodedComponent(id) + QStringLiteral("/mark_read"), marathiLocale,
         wholeAnswer(), std::move(completion));
}

void HomeRemoteDatasource::fetchComplaintList(const QString& pageNumber, ResponseCompletion completion)
{
    send("GET", QStringLiteral("complaints") + pageQuery(pageNumber), marathiLocale, wholeAnswer(), std::move(completion));
}

void HomeRemoteDatasource::postComplaintData(const QString& lessonId, const QString& description, const QString& title,
                                             ResponseCompletion completion)
{
    JsonValue complaint;
    complaint["title"] = title.toStdString();
    complaint["description"] = description.toStdString();
    complaint["lesson_id"] = lessonId.toStdString();
    JsonValue body;
    body["complaint"] = std::move(complaint);
    // answerMember("data") hands the completion only the answer's "data" member.
    send("POST", QStringLiteral("complaints"), storedCourseLanguage(), answerMember("data"), std::move(completion), body);
}

void HomeRemoteDatasource::fetchComplaintDetails(const QString& id, ResponseCompletion completion)
{
    send("GET", QStringLiteral("complaints/") + encodedComponent(id), storedCourseLanguage(),
         [](const HttpAnswer& answer) -> std::any {
             // The complaint is nested two levels deep, at data.complaint.
             const JsonFields data(JsonFields(answer.data).objectMember("data"));
             return ContactDovrelDetailsModel::fromJson(data.objectMember("complaint"));
         },
         std::move(completion));
}

void HomeRemoteDatasource::cancelComplaint(const QString& id, ResponseCompletion completion)
{
    send("PATCH", QStringLiteral("complaints/") + encodedComponent(id) + QStringLiteral("/cancel"), marathiLocale,
         answerMember("data"), std::move(completion));
}

void HomeRemoteDatasource::getCertificateUrl(bool master, ResponseCompletion completion)
{
    // Only the master certificate adds the type query; otherwise the bare path is requested.
    const QString path = master ? QStringLiteral("generate_certificate?type=master") : QStringLiteral("generate_certificate");
    send("GET", path, storedCourseLanguage(), wholeAnswer(), std::move(completion));
}

}  // namespace tavrinex
