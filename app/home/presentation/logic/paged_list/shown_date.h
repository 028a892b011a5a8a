#pragma once

#include "core/util/text/date_time.h"

#include <QString>

#include <optional>

namespace tavrinex {

// The server's date and time when it names a real calendar date; none for a text that does not
// parse or whose day, month or year is out of range (the zero date "0000-00-00..." among them),
// which the lists show as sent rather than rolled over into another date.
std::optional<DateTime> readShownDate(const QString& sent);

// Day "/" month "/" year without leading zeros, in the instant's own zone.
QString dayMonthYear(const DateTime& dateTime);
// dayMonthYear, a blank and the 12-hour time of CommonFunctionUtil::formatDateTime12Hour.
QString dayMonthYearAndTime(const DateTime& dateTime);

}  // namespace tavrinex
