#pragma once

#include <QString>

#include <chrono>

namespace tavrinex {

using Microseconds = std::chrono::sys_time<std::chrono::microseconds>;

// An instant as the server's records carry it, with whether it is shown in UTC or in local
// time. Years are astronomical (year 0 exists; year -1 precedes it).
struct DateTime {
    Microseconds instant;
    bool isUtc = true;

    DateTime toLocal() const { return {instant, false}; }
    bool operator==(const DateTime&) const = default;
};

// Reads an ISO 8601 date and time ("2024-03-01T10:20:30.123Z", "2024-03-01 10:20:30+05:30",
// "20240301"). A text without a zone is local time. Out-of-range fields roll over into the
// next larger one, so month 0 or day 0 fall back into the previous year or month:
// "0000-00-00T00:00:00.000Z" is 30 November of year -1. Throws FormatError.
DateTime parseIsoDateTime(const QString& text);

// The instant in UTC as the server's progress records take it: "2024-03-01 10:20:30.123Z", with
// three more fractional digits when the microseconds are not zero.
QString utcTimestampText(Microseconds instant);

}  // namespace tavrinex
