#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"

namespace tavrinex {

class SpokenProgress {};

LessonListContentSync::LessonListContentSync(Services services, Hooks hooks)
    : services_(services), hooks_(std::move(hooks))
{
}

LessonListContentSync::~LessonListContentSync() = default;

void LessonListContentSync::selectModeForDownloadingLessonData(const QString&, Done done)
{
    if (done)
        done();
}

void LessonListContentSync::fetchDataEitherOnlineOrOffline(const QString&, Done done)
{
    if (done)
        done();
}

void LessonListContentSync::syncDataOnlineFromServer(const QString&, Done done)
{
    if (done)
        done();
}

void LessonListContentSync::fetchLessonListFromServer(const QString&,
                                                      std::function<void(std::optional<LessonModelBaseEntity>)> completion)
{
    completion(std::nullopt);
}

void LessonListContentSync::wipeOldData(std::function<void(std::optional<bool>)> completion)
{
    completion(std::nullopt);
}

void LessonListContentSync::saveLessonDataInLocalDb(const QString&, const LessonModelBaseEntity&,
                                                    std::function<void(bool)> completion)
{
    completion(false);
}

void LessonListContentSync::fetchOtherMasterDataFromServer(
    const QString&, std::function<void(std::optional<OtherMasterModelBaseEntity>)> completion)
{
    completion(std::nullopt);
}

void LessonListContentSync::saveOtherMasterDataInLocalDb(const QString&, const OtherMasterModelBaseEntity&,
                                                         std::function<void(bool)> completion)
{
    completion(false);
}

void LessonListContentSync::fetchLessonDataFromLocalDb(
    const QString&, LessonListCategory, std::function<void(std::optional<std::vector<LessonTableData>>)> completion)
{
    completion(std::nullopt);
}

void LessonListContentSync::downloadMediaContent(const QString&, std::function<void(QString)> completion)
{
    completion(QString());
}

void LessonListContentSync::downloadZipFile(const QString&, const QString&, std::function<void(bool)> completion)
{
    completion(false);
}

void LessonListContentSync::extractZipFile(const QString&, std::function<void(bool)> completion)
{
    completion(false);
}

void LessonListContentSync::fetchSublessonOfHelpLesson() {}

void LessonListContentSync::publish(FetchDataFromServerState record)
{
    fetchDataFromServerState.set(std::move(record));
}

}  // namespace tavrinex
