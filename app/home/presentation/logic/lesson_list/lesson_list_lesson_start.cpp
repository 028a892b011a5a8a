// Starting a lesson from the list: a game opens its page, any other lesson its welcome screen
// with the session state set for the run.
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/configuration/game_lookup.h"
#include "core/util/configuration/number_text.h"
#include "core/util/session/constant.h"
#include "home/domain/usecase/game_query_usecases.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

// Log text such as "[a, b]", built from each row's toString(); "[]" for no rows.
template <typename Row>
QString rowsText(const std::vector<Row>& rows)
{
    QStringList texts;
    for (const Row& row : rows)
        texts << row.toString();
    return u'[' + texts.join(QStringLiteral(", ")) + u']';
}

// The result the welcome screen or game page pops with is only logged.
void logReturn(const QVariant&) { logStandardOutput(QStringLiteral("Returned from WelcomeToSubLessonScreen")); }

}  // namespace

void LessonListController::stopSpeaking() { lessonNameSpeech_.silence(); }

// `index` is a position in the loaded lessons, not a shown row. Speech is silenced first, even
// when nothing opens; with no loaded lessons nothing happens.
void LessonListController::onLessonTapped(int index)
{
    stopSpeaking();
    const std::optional<std::vector<LessonTableData>> loaded = contentSync_.fetchDataFromServerState.value().lessons();
    if (!loaded || loaded->empty())
        return;
    if (index < 0 || index >= int(loaded->size())) {
        logDeveloper(QStringLiteral("No loaded lesson at row index ") + QString::number(index));
        return;
    }
    openTappedLesson(index, *loaded);
}

// The id must parse as a decimal number. A lesson with games opens its game page without the
// course-language check; any other sets the title and reads its sub-lessons asynchronously, and
// the welcome screen is pushed only if they were found. Any exception thrown here is logged and
// nothing opens.
void LessonListController::openTappedLesson(int index, const std::vector<LessonTableData>& lessons)
{
    const LessonTableData& lesson = lessons[std::size_t(index)];
    try {
        const std::optional<qint64> lessonId = decimalInteger(lesson.serverId);
        if (!lessonId)
            throw AppError(QStringLiteral("The lesson id is not a number: ") + lesson.serverId);
        const QString number = QString::number(lesson.number);
        // Games are looked up by the lesson's number as text, not by its server id.
        const std::vector<OtherMasterGamesTableData> games = FetchGameDetailsUseCase(repository_).call(number);
        if (!games.empty()) {
            openGame(index, lesson, games);
            return;
        }
        Constants::currentLessonTitle = number + QStringLiteral(". ") + lesson.name;
        const std::optional<QString> courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage();
        // Without a current course language the title has already changed, but nothing opens.
        if (!courseLanguage)
            return;
        // The parsed id's decimal text is passed rather than serverId itself.
        onTappingLesson(*courseLanguage, QString::number(*lessonId), guard_.wrap([this, index](bool opened) {
            if (!opened)
                return;
            // The run's session state is set only after the sub-lessons and the resume index are
            // in place.
            Constants::keyboardBlocked = false;
            Constants::activeLessonIndex = index;
            services_.navigator.pushForResult(routes_.welcomeScreen(), logReturn);
        }));
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("An unknown error occurred ") + QString::fromUtf8(error.what()));
    }
}

// Only the first game is used. When no game type follows from its difficulties, nothing changes.
// Otherwise the sub-lesson list is emptied and its index reset, so the game page does not see the
// previous lesson's sub-lessons.
void LessonListController::openGame(int index, const LessonTableData& lesson,
                                    const std::vector<OtherMasterGamesTableData>& games)
{
    logDeveloper(QStringLiteral("Game data fetched - ") + rowsText(games));
    const OtherMasterGamesTableData& game = games.front();
    const std::vector<OtherMasterGamesDifficultyTypeTableData> difficulties =
        FetchGameDifficultyDetailsUseCase(repository_).call(game.gameId);
    logDeveloper(QStringLiteral("Game difficulty details - ") + rowsText(difficulties));
    const std::optional<GameType> type = gameTypeOf(difficulties);
    if (!type)
        return;
    Constants::currentLessonTitle = QString::number(lesson.number) + QStringLiteral(". ") + lesson.name;
    Constants::keyboardBlocked = false;
    Constants::activeLessonIndex = index;
    Constants::subLessonList = {};
    Constants::currentSubLessonIndex = 0;
    services_.navigator.pushForResult(routes_.gamePage(game, *type), logReturn);
}

void LessonListController::onTappingLesson(const QString& courseLanguage, const QString& lessonId,
                                           std::function<void(bool)> opened)
{
    stopSpeaking();
    if (fetchSubLessonListState.value().busy) {
        logDeveloper(QStringLiteral("onTappingLesson :- Already busy in fetching sublesson list"));
        opened(false);
        return;
    }
    fetchSubLessonListState.set({true});
    // The read answers once the event loop has turned, as a database read does, so a second
    // activation meanwhile meets the busy guard rather than a second start.
    services_.scheduler.post(guard_.wrap([this, courseLanguage, lessonId, opened] {
        // `found` stays false when no rows come back or the read throws; the busy state is cleared
        // in both cases before `opened`, so a later tap can start again.
        bool found = false;
        try {
            const std::vector<SubLessonTableData> rows = FetchSubLessonListUsecase(repository_).call(courseLanguage, lessonId);
            if (!rows.empty()) {
                Constants::subLessonList = rows;
                // Where the lesson resumes, looked up from the learner's progress by lesson id.
                Constants::currentSubLessonIndex = CommonFunctionUtil::shared().getCurrentLessonSublessonIndex(lessonId);
                found = true;
            }
        } catch (const std::exception& error) {
            logDeveloper(QStringLiteral("Exception occur in onTappingLesson ") + QString::fromUtf8(error.what()));
        }
        fetchSubLessonListState.set({false});
        opened(found);
    }));
}

}  // namespace tavrinex
