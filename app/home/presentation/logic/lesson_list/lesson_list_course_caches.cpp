// Loading a stored course into the lesson session state that the lessons read.
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/domain/usecase/configuration_loader_usecases.h"
#include "home/domain/usecase/lesson_query_usecases.h"

namespace tavrinex {
namespace {

// Compared with each lesson type's name after trimming and lower-casing it, so case and
// surrounding spaces in the stored name don't matter.
const QString helpLessonType = QStringLiteral("lessontypename.help");

// Replaces the session's four reinforcement lists with the ones stored locally for this course.
void loadReinforcementLists(const QString& courseLanguage)
{
    const ReinforcementLists lists = LocalSfStorage().loadReinforcementData(courseLanguage);
    Constants::initialText = lists.initialText;
    Constants::finalText = lists.finalText;
    Constants::initialAudio = lists.initialAudio;
    Constants::finalAudio = lists.finalAudio;
}

}  // namespace

// Fills the session state from the course's stored tables. The CacheOrder changes three steps:
// localPath clears lessonIdList and loads the reinforcement lists near the end; every other order
// loads them before the feedback data; syncWithoutMedia skips the expected input types.
// lessonIdList is set from `rows` last in every order.
void LessonListContentSync::loadCourseCaches(const QString& courseLanguage, CacheOrder order,
                                             const std::vector<LessonTableData>& rows)
{
    HomeRepositoryBase& repository = services_.repository;
    FetchListOfLessonTypeObjectUsecase(repository).call(courseLanguage);
    FetchAudioFromDatabaseUsecase(repository).call(courseLanguage);
    FetchSideAudioUsecase(repository).call(courseLanguage);
    FetchIdleScenarioDataUsecase(repository).call(courseLanguage);
    FetchEvaluationDataUsecase(repository).call(courseLanguage);
    FetchDubiousKeyDataUsecase(repository).call(courseLanguage);
    if (order != CacheOrder::localPath)
        loadReinforcementLists(courseLanguage);
    FetchFeedbackMsgAndReinforcementDataUsecase(repository).call(courseLanguage);
    if (order != CacheOrder::syncWithoutMedia)
        FetchExpectedInputTypeUsecase(repository).call(courseLanguage);
    FetchCharactersObjectsFromDatabaseUsecase(repository).call(courseLanguage);
    FetchSoundConfigurationTableDataUsecase(repository).call();
    // Reads Constants::listOfLessonType as it stands at this point, after the lesson-type fetch
    // above.
    fetchSublessonOfHelpLesson();
    if (order == CacheOrder::localPath) {
        Constants::lessonIdList = QStringList();
        loadReinforcementLists(courseLanguage);
    }
    // Server ids in row order; an empty `rows` leaves an empty lessonIdList.
    QStringList lessonIds;
    for (const LessonTableData& row : rows)
        lessonIds << row.serverId;
    Constants::lessonIdList = lessonIds;
}

// When several lesson types match, the last one wins. With no help type or no current course
// language, listOfAllSublessonOfHelpLesson keeps whatever it held before.
void LessonListContentSync::fetchSublessonOfHelpLesson()
{
    std::optional<QString> lessonTypeId;
    for (const LessonTypeTableData& type : Constants::listOfLessonType)
        if (type.name.trimmed().toLower() == helpLessonType)
            lessonTypeId = type.serverId;
    const std::optional<QString> courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage();
    if (!lessonTypeId || !courseLanguage)
        return;
    Constants::listOfAllSublessonOfHelpLesson =
        FetchSubLessonListOfHelpLessonUsecase(services_.repository).call(*courseLanguage, *lessonTypeId);
}

}  // namespace tavrinex
