#pragma once

#include <QString>

namespace tavrinex {

// The three date-of-birth drop-downs' values.
struct BirthDateParts {
    QString date = QStringLiteral("Date");
    QString month = QStringLiteral("Month");
    QString year = QStringLiteral("Year");

    bool operator==(const BirthDateParts&) const = default;
};

// The stored date of birth ("1990-05-07T00:00:00.000Z") as the drop-downs show it: "07", "May",
// "1990". A part that is not a number in its range (the server's zero date "0000-00-00") keeps
// its drop-down's placeholder; a year outside the list but in the calendar is kept as written.
BirthDateParts birthDateParts(const QString& storedDate);

// "07/May/1990": what the server takes.
QString birthDateText(const QString& date, const QString& month, const QString& year);

}  // namespace tavrinex
