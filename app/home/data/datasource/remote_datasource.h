#pragma once

// HomeRemoteDatasource is both the local database and the server client. Other code reaches it
// only through HomeRepository and the use cases. Its operations are implemented in several
// files next to this one, one per area (remote_datasource_<area>.cpp); each area keeps its
// declarations in its own section below.

#include "core/database/sql_executor.h"
#include "platform/outcome.h"

#include <QString>

#include <functional>
#include <memory>

namespace tavrinex {

class SqliteConnection;
struct ForceUpdateModel;
namespace lesson_data_model {
class LessonModel;
}
namespace othermaster_data_model {
class OtherMasterModel;
}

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

    // ---- Session and account calls.

    // ---- Content and version calls.
    // The first three raise "Something went wrong, please try again" for status 201 to 299 or
    // an empty answer; the client's own failures and decoding errors reach the completion
    // unchanged.

    // This platform's entry of the version check, sent without the session.
    void fetchWindowsUpdateForceInfo(std::function<void(Outcome<ForceUpdateModel>)> completion);
    // The lessons and the configuration document of a course language.
    void fetchLessonListFromServer(const QString& courseLanguage,
                                   std::function<void(Outcome<lesson_data_model::LessonModel>)> completion);
    void fetchOtherMasterDataFromServer(const QString& courseLanguage,
                                        std::function<void(Outcome<othermaster_data_model::OtherMasterModel>)> completion);
    // The address of the course's audio content archive; the empty text for every failure.
    void downloadMediaContent(const QString& courseLanguage, std::function<void(QString)> completion);

    // ---- Progress, notification, support-request and certificate calls.

private:
    HomeRemoteDatasource();

    class LazyConnection;
    std::unique_ptr<LazyConnection> connection_;
};

}  // namespace tavrinex
