/*
 * Decides which tests a learner has passed and which test to unlock next. A test counts as passed
 * when its last sub-lesson, in the stored course language, has a completed progress row. Both
 * entry points reduce each test to that check.
 */
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "platform/app_error.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

bool isPassed(HomeRemoteDatasource& datasource, const LessonTableData& test)
{
    const QString courseLanguage = LocalSfStorage().getCurrentCourseLanguage().value_or(QString());
    const auto subLessons = datasource.getSubLessonsDetailsById(courseLanguage, test.serverId);
    // A test with no sub-lessons never counts as passed.
    return !subLessons.empty() && datasource.checkLastSubLessonCompleted(test.serverId, subLessons.back().serverId);
}

}  // namespace

std::optional<LessonTableData> HomeRemoteDatasource::getLastTestCompletedForLessonLocking(
    const std::vector<LessonTableData>& tests)
{
    std::vector<LessonTableData> passed;
    for (const LessonTableData& test : tests)
        if (isPassed(*this, test))
            passed.push_back(test);
    if (passed.empty())
        return std::nullopt;
    // The sort is stable, so among passed tests with equal numbers, the one listed last is
    // returned.
    std::ranges::stable_sort(passed, std::ranges::less{}, &LessonTableData::number);
    return passed.back();
}

HomeRemoteDatasource::TestUnlock HomeRemoteDatasource::getLastTestCompletedByUser(
    const std::vector<LessonTableData>& tests, const QString& lastTestId, const QString& lastTestLastSubLessonId)
{
    // The named last test passing settles it at once.
    if (checkLastSubLessonCompleted(lastTestId, lastTestLastSubLessonId))
        return {.completed = true};
    const auto lastTest = std::ranges::find(tests, lastTestId, &LessonTableData::serverId);
    // lastTestId must name one of the tests; otherwise an AppError is thrown.
    if (lastTest == tests.end())
        throw AppError(u"The test "_s + lastTestId + u" is not among the tests"_s);
    // From lastTest on, or from the second test when lastTest is the first.
    const auto later = lastTest == tests.begin() ? std::next(lastTest) : lastTest;
    // Any pass from later to the end also counts as completed.
    if (std::any_of(later, tests.end(), [this](const LessonTableData& test) { return isPassed(*this, test); }))
        return {.completed = true};

    auto lastPassedEarlier = tests.end();
    for (auto test = tests.begin(); test != later; ++test)
        if (isPassed(*this, *test))
            lastPassedEarlier = test;
    if (lastPassedEarlier == tests.end())
        return {.completed = false, .lastTest = tests.front().serverId};
    if (std::next(lastPassedEarlier) == later)
        return {.completed = false, .lastTest = lastTestId};
    // Worked through for tests T1 to T4 with T3 as the last test: if only T1 passed, T2 is
    // unlocked; if T2 passed, the next test is T3 itself, so lastTestId is returned at the line
    // above.
    return {.completed = false, .lastTest = std::next(lastPassedEarlier)->serverId};
}

}  // namespace tavrinex
