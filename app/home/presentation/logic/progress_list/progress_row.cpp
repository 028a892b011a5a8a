/*
 * Reads a progress page from the server's "data" object into ProgressRow values, and supplies the
 * text and colours the progress table and the attempt details show. readProgressPage prepares a
 * copy of the JSON so that the strict UserLessonProgressStatusListModel::fromJson can read it:
 * records naming no lesson are dropped, and unreadable dates are removed and remembered by index.
 * Those remembered texts then become the rows' "Last Updated" text. The other functions map a
 * column or a status to fixed text or a colour.
 */
#include "home/presentation/logic/progress_list/progress_row.h"

#include "home/presentation/logic/paged_list/shown_date.h"
#include "platform/diagnostic_log.h"

#include <map>

namespace tavrinex {
namespace {

// A record that names no lesson or sub-lesson can be neither shown nor opened; left out, it
// does not take the others down with it. Logged by its place only: records hold the learner's
// data.
void leaveOutRecordsNamingNoLesson(JsonValue& records)
{
    // A new array is built instead of erasing in place, so later indices count the kept records
    // only.
    JsonValue kept = JsonValue::array();
    for (std::size_t index = 0; index < records.size(); ++index) {
        JsonValue& record = records[index];
        // An absent or null key counts as missing; a record that is not an object is kept and left
        // for the model reader to judge.
        const auto lacks = [&record](const char* key) { return !record.contains(key) || record[key].is_null(); };
        if (record.is_object() && (lacks("lesson_id") || lacks("sub_lesson_id"))) {
            // The place is one-based, counted in the page as sent.
            logDeveloper(QStringLiteral("Progress record %1 of the page names no lesson or sub-lesson; left out").arg(index + 1));
            continue;
        }
        kept.push_back(std::move(record));
    }
    records = std::move(kept);
}

}  // namespace

ListPage<ProgressRow> readProgressPage(const JsonValue& data, const Clock& clock)
{
    // The strict reader would fail the page on a date it cannot read, so such dates are taken
    // out before it runs and shown as sent.
    JsonValue readable = data;
    // Keyed by the index among the kept records; the loop below matches them to the model's rows
    // by that same index.
    std::map<std::size_t, QString> sentDates;
    // When the array is absent or of another kind, nothing is changed and the model reader
    // decides.
    if (readable.is_object() && readable.contains("user_progress_trackings") && readable["user_progress_trackings"].is_array()) {
        auto& records = readable["user_progress_trackings"];
        leaveOutRecordsNamingNoLesson(records);
        for (std::size_t index = 0; index < records.size(); ++index) {
            auto& record = records[index];
            if (!record.is_object() || !record.contains("last_update_at_server") || !record["last_update_at_server"].is_string())
                continue;
            const QString sent = QString::fromStdString(record["last_update_at_server"].get<std::string>());
            // A record whose date reads "0000-00-00..." fails readShownDate, so its text is saved
            // under its index and the key is removed; a readable date stays and is formatted
            // below.
            if (!readShownDate(sent)) {
                sentDates[index] = sent;
                record.erase("last_update_at_server");
            }
        }
    }
    const UserLessonProgressStatusListModel model = UserLessonProgressStatusListModel::fromJson(readable, clock);
    // The total comes from the model even when records were left out, so the page count still
    // follows the server's total.
    ListPage<ProgressRow> page{.rows = {}, .totalCount = model.totalCount};
    for (qsizetype index = 0; index < model.userProgressTrackings.size(); ++index) {
        const UserProgressModel& progress = model.userProgressTrackings[index];
        const auto sent = sentDates.find(static_cast<std::size_t>(index));
        // A row with no saved text formats lastUpdateAtServer with dayMonthYearAndTime.
        page.rows.push_back({progress, sent != sentDates.end() ? sent->second : dayMonthYearAndTime(progress.lastUpdateAtServer)});
    }
    return page;
}

QString progressHeaderText(ProgressColumn column)
{
    switch (column) {
    case ProgressColumn::lessonNumber:
        return QStringLiteral("Lesson Number");
    case ProgressColumn::lessonName:
        return QStringLiteral("Lesson Name");
    case ProgressColumn::attempts:
        return QStringLiteral("Attempts");
    case ProgressColumn::lastUpdated:
        return QStringLiteral("Last Updated");
    case ProgressColumn::showAttempts:
        return QStringLiteral("Show Attempt Details");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString progressCellText(ProgressColumn column, const ProgressRow& row)
{
    switch (column) {
    case ProgressColumn::lessonNumber:
        return QString::number(row.progress.lessonNumber);
    case ProgressColumn::lessonName:
        return row.progress.lessonName;
    case ProgressColumn::attempts:
        return QString::number(row.progress.attemptCount);
    case ProgressColumn::lastUpdated:
        return row.lastUpdated;
    case ProgressColumn::showAttempts:
        return QStringLiteral("Show");
    }
    return {};
}

QString progressCellAnnouncement(ProgressColumn column, const ProgressRow& row)
{
    // The last column announces a fixed phrase instead of its header and "Show".
    if (column == ProgressColumn::showAttempts)
        return QStringLiteral("Show Attempt details option");
    return progressHeaderText(column) + u' ' + progressCellText(column, row);
}

QString attemptStatusText(const QString& status)
{
    // Exact, case-sensitive match, unlike attemptStatusColor: "IN_PROGRESS" is shown as
    // "Completed" but coloured as in progress.
    return status == QStringLiteral("in_progress") ? QStringLiteral("In Progress") : QStringLiteral("Completed");
}

QColor attemptStatusColor(const QString& status)
{
    const QString key = status.toLower();
    if (key == QStringLiteral("in_progress"))
        return QColor(0x21, 0x96, 0xF3);
    if (key == QStringLiteral("completed"))
        return QColor(0x4C, 0xAF, 0x50);
    return QColor(0x9E, 0x9E, 0x9E);
}

}  // namespace tavrinex
