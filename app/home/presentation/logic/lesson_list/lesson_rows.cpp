/*
 * Turns stored lesson rows into the list's lesson entities and finds rows by lesson id. Conversion
 * is all or nothing. The search and the position helpers compare numbers and ids as decimal text.
 */
#include "home/presentation/logic/lesson_list/lesson_rows.h"

#include "core/util/configuration/number_text.h"

namespace tavrinex {

std::vector<LessonBaseEntity> convertDBModelIntoLessonModel(const std::vector<LessonTableData>& rows,
                                                            const QDateTime& now)
{
    std::vector<LessonBaseEntity> lessons;
    lessons.reserve(rows.size());
    for (const LessonTableData& row : rows) {
        const std::optional<qint64> id = decimalInteger(row.serverId);
        // Example: server ids "3" then "x" return an empty list, even though the first row already
        // converted.
        if (!id)
            return {};
        LessonBaseEntity lesson;
        lesson.id = id;
        lesson.number = row.number;
        lesson.name = row.name;
        // The stored success texts are parsed into JSON values.
        lesson.infoSuccess = JsonValue(row.infoSuccess.toStdString());
        lesson.nameAudio = row.nameAudio;
        lesson.infoQuittingAudio = row.infoQuittingAudio;
        lesson.infoSuccessAudio = JsonValue(row.infoSuccessAudio.toStdString());
        lesson.practiceOnly = row.practiceOnly;
        lesson.lessonTypeName = row.lesson_type_name;
        lesson.createdAt = now;
        lesson.updatedAt = now;
        lesson.isLocked = false;
        lessons.push_back(std::move(lesson));
    }
    return lessons;
}

QString lessonRowText(const LessonBaseEntity& lesson)
{
    // A missing number reads as 0 and a missing name as empty, giving "0. ".
    return QString::number(lesson.number.value_or(0)) + QStringLiteral(". ") + lesson.name.value_or(QString());
}

std::vector<LessonBaseEntity> lessonsMatchingSearch(std::vector<LessonBaseEntity> lessons, const QString& searchText)
{
    if (searchText.isEmpty())
        return lessons;
    const QString wanted = searchText.toLower();
    std::vector<LessonBaseEntity> found;
    for (const LessonBaseEntity& lesson : lessons) {
        // The match must be exact: "7" finds lesson 7 but not 17.
        if (lesson.number && QString::number(*lesson.number) == wanted)
            found.push_back(lesson);
    }
    return found;
}

int positionOfLesson(const std::vector<LessonTableData>& rows, qint64 lessonId)
{
    const QString serverId = QString::number(lessonId);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].serverId == serverId)
            return static_cast<int>(i);
    }
    return -1;
}

int loadedPositionOfLesson(const std::optional<std::vector<LessonTableData>>& loaded, const LessonBaseEntity& lesson)
{
    // With nothing loaded the answer is 0 rather than -1. A lesson without an id gives -1 when
    // rows are loaded.
    if (!loaded || loaded->empty())
        return 0;
    return lesson.id ? positionOfLesson(*loaded, *lesson.id) : -1;
}

}  // namespace tavrinex
