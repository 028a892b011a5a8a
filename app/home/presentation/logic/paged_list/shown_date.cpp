/*
 * Turns the server's date text into a DateTime only when its leading date names a real calendar
 * day, and formats instants as day/month/year, with or without the 12-hour time. Both formatters
 * go through qtDateTime, which converts to a QDateTime in the instant's own zone, UTC or local.
 */
#include "home/presentation/logic/paged_list/shown_date.h"

#include "core/util/common_functions/common_function_util.h"
#include "platform/app_error.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace tavrinex {
namespace {

QDateTime qtDateTime(const DateTime& dateTime)
{
    // Truncates to whole milliseconds, the unit QDateTime counts in, so any finer part of the
    // instant is dropped.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(dateTime.instant.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(milliseconds.count(), dateTime.isUtc ? Qt::UTC : Qt::LocalTime);
}

// parseIsoDateTime rolls month 0 or day 32 over; a shown date must be the one written.
bool namesRealDate(const QString& sent)
{
    static const QRegularExpression leadingDate(QStringLiteral(R"(^\s*([+-]?\d{4,})-?(\d{2})-?(\d{2}))"));
    const QRegularExpressionMatch date = leadingDate.match(sent);
    // A text whose start does not look like a date passes this check and is left for
    // parseIsoDateTime to refuse; a matching text with month 2 and day 30 fails isValid.
    return !date.hasMatch() || QDate::isValid(date.captured(1).toInt(), date.captured(2).toInt(), date.captured(3).toInt());
}

}  // namespace

std::optional<DateTime> readShownDate(const QString& sent)
{
    if (!namesRealDate(sent))
        return std::nullopt;
    try {
        return parseIsoDateTime(sent);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString dayMonthYear(const DateTime& dateTime)
{
    const QDate date = qtDateTime(dateTime).date();
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString dayMonthYearAndTime(const DateTime& dateTime)
{
    return dayMonthYear(dateTime) + u' ' + CommonFunctionUtil::shared().formatDateTime12Hour(qtDateTime(dateTime));
}

}  // namespace tavrinex
