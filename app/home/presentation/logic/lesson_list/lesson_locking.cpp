/*
 * Finds the test rows among a course's lesson rows and works out from their positions which rows
 * are locked and which test guards a row. testPositions yields the test positions in ascending row
 * order. lockedLessonIds and previousTestOf both work from those positions, so their answers
 * depend on the rows being in the order the list shows.
 */
#include "home/presentation/logic/lesson_list/lesson_locking.h"

namespace tavrinex {
namespace {

std::vector<int> testPositions(const std::vector<LessonTableData>& rows)
{
    std::vector<int> positions;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Positions are pushed in ascending order, which the scans below rely on.
        if (isTestLesson(rows[i]))
            positions.push_back(int(i));
    }
    return positions;
}

}  // namespace

bool isTestLesson(const LessonTableData& row) { return row.lesson_type_name == QStringLiteral("Test"); }

std::vector<LessonTableData> testLessons(const std::vector<LessonTableData>& rows)
{
    std::vector<LessonTableData> tests;
    for (const LessonTableData& row : rows) {
        if (isTestLesson(row))
            tests.push_back(row);
    }
    return tests;
}

QSet<QString> lockedLessonIds(const std::vector<LessonTableData>& rows, const std::optional<LessonTableData>& lastPassed)
{
    const std::vector<int> tests = testPositions(rows);
    if (tests.empty())
        return {};
    // Nothing passed: everything after the first test; else everything from the test after the
    // passed one (a passed test the list does not hold counts as none before the first).
    int from = tests.front() + 1;
    // Example: tests at positions 2 and 5 in eight rows. With nothing passed, rows 3, 4, 6 and 7
    // are locked. If the test at 2 is passed, next becomes 1 and from becomes 5, so rows 6 and 7
    // are locked. If the test at 5 is passed, next equals the test count and nothing is locked. An
    // id not found resets next to 0, and the locks match having passed nothing.
    if (lastPassed) {
        std::size_t next = 0;
        while (next < tests.size() && rows[std::size_t(tests[next])].serverId != lastPassed->serverId)
            ++next;
        next = next < tests.size() ? next + 1 : 0;
        if (next == tests.size())
            return {};
        from = tests[next];
    }
    QSet<QString> locked;
    for (std::size_t i = std::size_t(from); i < rows.size(); ++i) {
        if (!isTestLesson(rows[i]))
            locked.insert(rows[i].serverId);
    }
    return locked;
}

int positionOfServerId(const std::vector<LessonTableData>& rows, const QString& serverId)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].serverId == serverId)
            return int(i);
    }
    return -1;
}

std::optional<LessonTableData> previousTestOf(const std::vector<LessonTableData>& rows, int position)
{
    const std::vector<int> tests = testPositions(rows);
    // Gives none for an out-of-range position, a test row, or a row at or before the first test.
    if (tests.empty() || position < 0 || std::size_t(position) >= rows.size() || tests.front() >= position ||
        isTestLesson(rows[std::size_t(position)]))
        return std::nullopt;
    std::optional<LessonTableData> previous;
    // Keeps the last test below the position, which is the nearest one before it.
    for (int test : tests) {
        if (test < position)
            previous = rows[std::size_t(test)];
    }
    return previous;
}

}  // namespace tavrinex
