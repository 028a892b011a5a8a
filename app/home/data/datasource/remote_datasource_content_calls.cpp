#include "home/data/datasource/remote_datasource.h"

#include "core/util/content/lessons_document_byte_limit.h"
#include "core/util/http/dio_handler.h"
#include "core/util/http/http_client.h"
#include "core/util/http/raising_call.h"
#include "home/data/datasource/content_job_runner.h"
#include "home/data/model/download_media_model.h"
#include "home/data/model/force_update_model.h"
#include "home/data/model/lesson_model_file.h"
#include "home/data/model/othermaster_data_model.h"
#include "platform/diagnostic_log.h"
#include "platform/error_text.h"

#include <exception>
#include <optional>
#include <thread>

namespace tavrinex {
namespace {

using lesson_data_model::decodeLessonModelFile;
using lesson_data_model::LessonModel;
using othermaster_data_model::OtherMasterModel;

// The dictionary addresses carry this query for every course: the server takes the course from
// the "Locale" header and ignores the query, so it is sent exactly as the server expects it.
const QString dictionaryQuery = QStringLiteral("?Locale=HI?Accept=application/json&Api-Key=");

// The lessons document of a 1,000-lesson course (about 355 MB) arrives in two hours down a line
// of 0.4 Mbit/s; a slower line still keeps the progress rule, and the learner can leave sooner.
constexpr std::chrono::milliseconds lessonsDocumentTimeLimit = std::chrono::hours(2);

// "Api-Key", then "Locale" when a course is given, then "Accept".
HttpRequest contentRequest(const HttpClient& client, const QString& path, const std::optional<QString>& courseLanguage)
{
    HttpRequest request;
    request.path = path;
    request.setHeader("Api-Key", client.settings().apiKey.toUtf8());
    if (courseLanguage)
        request.setHeader("Locale", courseLanguage->toUtf8());
    request.setHeader("Accept", "application/json");
    return request;
}

// The check of the text and the decode of the lessons each read the file on their own: side by
// side, on two cores, the decode alone sets the time. A fault of the text still fails as the check
// reports it, whatever the decode met.
LessonModel decodeLessonsAnswer(const HttpAnswer& answer, const StopRequest& stop)
{
    if (!answer.bodyFile)
        // An empty body, or one of another content type (its text in `data`), fails to decode.
        return LessonModel::fromJson(answer.data);
    std::exception_ptr checkFailure;
    std::thread check([&] {
        try {
            checkBodyFile(answer, stop);
        } catch (...) {
            checkFailure = std::current_exception();
        }
    });
    std::exception_ptr decodeFailure;
    std::optional<LessonModel> model;
    try {
        model = decodeLessonModelFile(answer.bodyFile, stop);
    } catch (...) {
        decodeFailure = std::current_exception();
    }
    check.join();
    if (checkFailure)
        std::rethrow_exception(checkFailure);
    if (decodeFailure)
        std::rethrow_exception(decodeFailure);
    return std::move(*model);
}

}  // namespace

void HomeRemoteDatasource::fetchWindowsUpdateForceInfo(std::function<void(Outcome<ForceUpdateModel>)> completion)
{
    HttpClient& client = DioHandler::shared().clientWithoutSession();
    sendRaisingCall<ForceUpdateModel>(
        client, contentRequest(client, QStringLiteral("check_version"), std::nullopt),
        {QStringLiteral("Fetch force update windows version error  from server API Response: "),
         QStringLiteral("Error in fetching windows force update state from server")},
        [](const HttpAnswer& answer) { return ForceUpdateModel::fromJson(answer.data.at("data").at("windows")); },
        std::move(completion));
}

void HomeRemoteDatasource::fetchLessonListFromServer(const QString& courseLanguage, Scheduler& scheduler,
                                                     std::function<void(Outcome<LessonModel>)> completion)
{
    HttpClient& client = DioHandler::shared().httpClient();
    // The document grows with the course: it is kept on disk and its lessons are decoded from
    // there one at a time, never all held at once.
    HttpRequest request = contentRequest(client, QStringLiteral("dictionary/lessons") + dictionaryQuery, courseLanguage);
    request.keepsBodyInFile = true;
    request.bounds = {lessonsDocumentTimeLimit, lessonsDocumentByteLimit(), true};
    sendRaisingCall(client, std::move(request),
                    {QStringLiteral("Fetch lesson list from server API Response: "),
                     QStringLiteral("Error in fetching lesson list from server")},
                    [&scheduler, completion = std::move(completion)](Outcome<HttpAnswer> answer) {
                        if (!answer.hasValue()) {
                            completion(Outcome<LessonModel>::failure(answer.error()));
                            return;
                        }
                        // A large course's document takes seconds to read through: on a worker,
                        // the window goes on answering, and the learner may leave meanwhile.
                        runContentJob<LessonModel>(
                            scheduler,
                            [answer = std::move(answer).value()](HomeRemoteDatasource&, const ProgressPort& port) {
                                return decodeLessonsAnswer(answer, port.stopRequest());
                            },
                            {}, completion);
                    });
}

void HomeRemoteDatasource::fetchOtherMasterDataFromServer(const QString& courseLanguage,
                                                          std::function<void(Outcome<OtherMasterModel>)> completion)
{
    HttpClient& client = DioHandler::shared().httpClient();
    sendRaisingCall<OtherMasterModel>(
        client, contentRequest(client, QStringLiteral("dictionary/other_master") + dictionaryQuery, courseLanguage),
        {QStringLiteral("Fetch other master data from server API Response: "),
         QStringLiteral("Error in fetching other master data from server")},
        [](const HttpAnswer& answer) { return OtherMasterModel::fromJson(answer.data); }, std::move(completion));
}

void HomeRemoteDatasource::downloadMediaContent(const QString& courseLanguage, std::function<void(QString)> completion)
{
    HttpClient& client = DioHandler::shared().httpClient();
    sendRaisingCall<QString>(
        client, contentRequest(client, QStringLiteral("generate_zip_content"), courseLanguage),
        {QStringLiteral("Download Media Content from server API Response: "),
         QStringLiteral("Error in downloading media content from server")},
        // The address stands at the top level of the answer, not inside "data".
        [](const HttpAnswer& answer) { return DownloadMediaModel::fromJson(answer.data).zipFile; },
        [completion = std::move(completion)](const Outcome<QString>& address) {
            if (address.hasValue()) {
                completion(address.value());
                return;
            }
            logDeveloper(QStringLiteral("Exception accur in downloadMediaContent ") + errorText(address.error()));
            completion(QString());
        });
}

}  // namespace tavrinex
