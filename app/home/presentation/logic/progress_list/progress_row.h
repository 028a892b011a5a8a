#pragma once

#include "core/util/http/json_document.h"
#include "home/data/model/user_progress_model.h"
#include "home/presentation/logic/paged_list/paged_server_list.h"
#include "platform/clock.h"

#include <QColor>

namespace tavrinex {

// One progress record as the progress list and the attempt details show it.
struct ProgressRow {
    UserProgressModel progress;
    // "Last Updated": day/month/year and the 12-hour local time, or the text as sent when it
    // names no real date.
    QString lastUpdated;

    bool operator==(const ProgressRow&) const = default;
};

// Reads the "data" object of a progress page ("user_progress_trackings", "total_count"). A
// record without "lesson_id" or "sub_lesson_id" is left out (and logged); a date that names no
// real date is shown as sent; a value of the wrong kind throws.
ListPage<ProgressRow> readProgressPage(const JsonValue& data, const Clock& clock);

// The columns of the progress table, in order.
enum class ProgressColumn { lessonNumber, lessonName, attempts, lastUpdated, showAttempts };
inline constexpr ProgressColumn progressColumns[] = {ProgressColumn::lessonNumber, ProgressColumn::lessonName,
                                                     ProgressColumn::attempts, ProgressColumn::lastUpdated,
                                                     ProgressColumn::showAttempts};

// The header cell's text, which it also announces.
QString progressHeaderText(ProgressColumn column);
// What a data cell shows ("Show" for the last column).
QString progressCellText(ProgressColumn column, const ProgressRow& row);
// What a data cell announces: the column's name and the cell's text.
QString progressCellAnnouncement(ProgressColumn column, const ProgressRow& row);
inline const QString showButtonAnnouncement = QStringLiteral("Show Button,tap to activate");

// An attempt's status as shown: "In Progress" for exactly "in_progress", else "Completed".
QString attemptStatusText(const QString& status);
// By the status lower-cased: in_progress blue, completed green, anything else grey.
QColor attemptStatusColor(const QString& status);

}  // namespace tavrinex
