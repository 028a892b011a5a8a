/*
 * Splits a stored date of birth into the three drop-down values, and joins chosen values back into
 * the server's text form.
 */
#include "home/presentation/logic/other_controller/birth_date_parts.h"

#include "core/util/session/constant.h"

#include <QRegularExpression>
#include <QStringList>

namespace tavrinex {
namespace {

// The piece as a number within [low, high]; 0 when it is anything else.
int numberWithin(const QString& piece, int low, int high)
{
    // An empty piece, or one with any non-digit, counts as 0, which every range used here rejects.
    bool digits = !piece.isEmpty();
    for (const QChar c : piece)
        digits = digits && c >= '0' && c <= '9';
    const int value = digits ? piece.toInt() : 0;
    return value >= low && value <= high ? value : 0;
}

}  // namespace

BirthDateParts birthDateParts(const QString& storedDate)
{
    BirthDateParts parts;
    // Keeps only the part before a 'T' or a blank, so "1990-05-07T00:00:00.000Z" gives
    // "1990-05-07".
    const QString day = storedDate.trimmed().section(QRegularExpression(QStringLiteral("[T ]")), 0, 0);
    const QStringList pieces = day.split('-');
    if (pieces.size() != 3)
        return parts;
    if (const int date = numberWithin(pieces[2], 1, 31))
        parts.date = QStringLiteral("%1").arg(date, 2, 10, QLatin1Char('0'));
    if (const int month = numberWithin(pieces[1], 1, 12))
        parts.month = Constants().months.at(month);
    // The year is kept as written: "0990" passes as 990 but stays "0990".
    if (numberWithin(pieces[0], 1, 9999) != 0)
        parts.year = pieces[0];
    return parts;
}

QString birthDateText(const QString& date, const QString& month, const QString& year)
{
    return date + '/' + month + '/' + year;
}

}  // namespace tavrinex
