/*
 * Drives the lesson flow through the Constants session statics: it works out the route name of the
 * running sub-lesson and moves on to the next lesson. Moving on reads the lesson ids and table
 * rows and fetches the next lesson's sub-lessons. It then either installs them and shows the
 * welcome screen or, with none, starts the lesson's game. Every failure logs and pops back to the
 * named lesson list.
 */
#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"
#include "core/util/configuration/game_lookup.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/lesson_flow_queries.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Lesson 3 named Basics gives "3. Basics".
QString titleOf(const LessonTableData& lesson) { return QString::number(lesson.number) + u". "_s + lesson.name; }

void backToLessonList(Navigator& navigator, const QString& reason)
{
    logDeveloper(reason);
    navigator.popUntil(lessonListRouteName);
}

// The lesson at `position` begins: its sub-lessons (none for a game) and resume point become
// the running ones.
void enterLesson(int position, const QString& lessonId, const LessonTableData& lesson,
                 std::vector<SubLessonTableData> subLessons)
{
    // The resume point is looked up in the new list.
    Constants::subLessonList = std::move(subLessons);
    // A game has no sub-lessons, so its index is 0 without a lookup.
    Constants::currentSubLessonIndex =
        Constants::subLessonList.empty() ? 0 : CommonFunctionUtil::shared().getCurrentLessonSublessonIndex(lessonId);
    Constants::keyboardBlocked = false;
    Constants::activeLessonIndex = position;
    Constants::currentLessonTitle = titleOf(lesson);
}

void startGameLesson(ScreenContext& context, int position, const QString& lessonId, const LessonTableData& lesson)
{
    LessonFlowQueries& queries = LessonFlowQueries::installed();
    // Only the first game and the game type of its difficulty rows are used. An empty result or an
    // unknown type goes back to the list before the new lesson's state is entered.
    const std::vector<OtherMasterGamesTableData> games = queries.fetchGameDetails(gameNumberOfLesson(lesson.number));
    if (games.empty())
        return backToLessonList(context.navigator,
                                u"Lesson %1 is neither a game nor has sub-lessons"_s.arg(lesson.number));
    const auto difficulties = queries.fetchGameDifficultyDetails(games.front().gameId);
    if (difficulties.empty())
        return backToLessonList(context.navigator, u"Game "_s + games.front().gameId + u" has no difficulty"_s);
    const std::optional<GameType> type = gameTypeOf(difficulties);
    if (!type)
        return backToLessonList(context.navigator, u"No game is called "_s + difficulties.front().name);
    enterLesson(position, lessonId, lesson, {});
    context.navigator.pushReplacement(LessonScreens::gamePage(context, games.front(), *type));
}

}  // namespace

QString Constants::getNextSublessonScreenName()
{
    // Copies the list first, so the bounds check and the read below see the same list.
    const std::vector<SubLessonTableData> subLessons = subLessonList;
    const int index = currentSubLessonIndex;
    // Index -1, or one equal to the list's size, gives the empty name.
    if (index < 0 || std::size_t(index) >= subLessons.size())
        return {};
    // Ids are trimmed and lower-cased on both sides, so " AB1 " matches "ab1"; the first matching
    // type wins.
    const QString typeId = subLessons[std::size_t(index)].lessonTypeId.trimmed().toLower();
    for (const LessonTypeTableData& type : std::vector<LessonTypeTableData>(listOfLessonType))
        if (type.serverId.trimmed().toLower() == typeId)
            return type.name;
    return {};
}

void Constants::moveToNextLesson(ScreenContext& context)
{
    const int next = activeLessonIndex + 1;
    const QStringList lessonIds = lessonIdList;
    // Set before any branch, so every way out, the catch included, marks the list for a reload.
    lessonListNeedsRefresh = true;
    // Past the end as well: the help lesson runs as the second lesson even in a course of one.
    if (next < 0 || next >= lessonIds.size())
        return context.navigator.popUntil(lessonListRouteName);
    try {
        const std::optional<QString> courseLanguage = getCurrentCourseLanguage();
        if (!courseLanguage)
            return backToLessonList(context.navigator, u"No course language is stored"_s);
        // Any std::exception from this lookup or the query below lands in the catch and returns to
        // the list.
        const LessonTableData lesson = listOfLessonTableData.at(std::size_t(next));
        std::vector<SubLessonTableData> subLessons =
            LessonFlowQueries::installed().fetchSubLessonList(*courseLanguage, lessonIds[next]);
        if (subLessons.empty())
            return startGameLesson(context, next, lessonIds[next], lesson);
        enterLesson(next, lessonIds[next], lesson, std::move(subLessons));
        context.navigator.pushReplacement(LessonScreens::buildWelcomeScreenForLessonStart(context));
    } catch (const std::exception& error) {
        // The lesson that ended has no more to offer: the list is the way on.
        backToLessonList(context.navigator, u"Cannot move to the next lesson: "_s + QString::fromUtf8(error.what()));
    }
}

}  // namespace tavrinex
