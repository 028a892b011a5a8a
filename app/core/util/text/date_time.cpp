/*
 * Parses ISO 8601-style date-time text into microseconds since the Unix epoch and formats UTC
 * instants back as text. Parsing also reports whether the text carried a zone: without one the
 * time is read in the local zone, otherwise it is converted to UTC with the given offset.
 * Malformed text or a year beyond ±32767 throws FormatError.
 */
#include "core/util/text/date_time.h"

#include "platform/format_error.h"

#include <QDateTime>
#include <QRegularExpression>

namespace tavrinex {
namespace {

using namespace std::chrono;

// Rounds toward negative infinity: floorDivide(-1, 12) is -1, whereas -1 / 12 is 0.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor)
{
    return value / divisor - ((value % divisor != 0) && ((value < 0) != (divisor < 0)) ? 1 : 0);
}

// Days since 1970-01-01 of a civil date whose month and day may lie outside their range.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day)
{
    // Months outside 1..12 carry into the year: month 13 becomes January of the next year and
    // month 0 December of the year before; the day is added as an offset, so January 32 lands on
    // February 1.
    const std::int64_t monthIndex = month - 1;
    const std::int64_t years = year + floorDivide(monthIndex, 12);
    const auto monthOfYear = static_cast<unsigned>(monthIndex - floorDivide(monthIndex, 12) * 12 + 1);
    const sys_days first{std::chrono::year(static_cast<int>(years)) / std::chrono::month(monthOfYear) / 1};
    return first.time_since_epoch().count() + day - 1;
}

}  // namespace

DateTime parseIsoDateTime(const QString& text)
{
    // The zone can only follow a time, so a bare date is always local; parts left out capture
    // empty text and count as 0.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        throw FormatError(QStringLiteral("Invalid date format ") + text);

    const auto number = [&](int group) { return match.captured(group).toLongLong(); };
    const std::int64_t year = number(1);
    if (year < -32767 || year > 32767)
        throw FormatError(QStringLiteral("Invalid date format ") + text);
    // The fraction is cut or zero-padded to six digits to give microseconds: ".5" gives 500000 and
    // ".1234567" gives 123456.
    const QString fraction = match.captured(7).left(6).leftJustified(6, QLatin1Char('0'));
    const auto timeOfDay = hours(number(4)) + minutes(number(5)) + seconds(number(6)) + microseconds(fraction.toLongLong());
    // Month and day are not range-checked here; "2023-13-01" gives the first of January 2024.
    const std::int64_t days = daysFromCivil(year, number(2), number(3));

    if (match.captured(8).isEmpty()) {
        // Local time: midnight of that day in the local zone, then the time of day.
        constexpr std::int64_t julianDayOfEpoch = 2440588;
        // Julian day 2440588 is 1970-01-01, so adding it turns days since the epoch into a QDate.
        const QDateTime midnight(QDate::fromJulianDay(days + julianDayOfEpoch), QTime(0, 0), Qt::LocalTime);
        // The time of day is added as time elapsed since local midnight, so on a day the clocks
        // change the result follows elapsed time rather than the wall clock.
        return {Microseconds(milliseconds(midnight.toMSecsSinceEpoch())) + timeOfDay, false};
    }
    auto instant = Microseconds(sys_days(std::chrono::days(days))) + timeOfDay;
    if (!match.captured(9).isEmpty()) {
        const auto offset = hours(number(10)) + minutes(number(11));
        // Subtracting the offset gives UTC: 10:00 at "+05:30" becomes 04:30, while a "-" sign
        // flips it so the offset is added; a bare "Z" changes nothing.
        instant -= match.captured(9) == QLatin1String("-") ? -offset : offset;
    }
    return {instant, true};
}

QString utcTimestampText(Microseconds instant)
{
    // Flooring keeps the time of day non-negative for instants before the epoch.
    const auto day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss time(instant - day);
    const auto micros = time.subseconds().count();
    QString text = QString::asprintf("%04d-%02u-%02u %02d:%02d:%02d.%03d", static_cast<int>(date.year()),
                                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                     static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                                     static_cast<int>(time.seconds().count()), static_cast<int>(micros / 1000));
    // Milliseconds always take three digits; the sub-millisecond rest is appended only when
    // non-zero, so 1500 µs gives ".001500" and 1000 µs gives ".001".
    if (micros % 1000 != 0)
        text += QString::asprintf("%03d", static_cast<int>(micros % 1000));
    return text + QLatin1Char('Z');
}

}  // namespace tavrinex
