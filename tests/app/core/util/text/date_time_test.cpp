/*
 * Tests parseIsoDateTime on ISO 8601 texts. A zoned text gives its UTC instant with isUtc set, and
 * a text without a zone is read as local time. Out-of-range fields roll over, and malformed text
 * throws FormatError.
 */
#include "core/util/text/date_time.h"

#include "platform/format_error.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using namespace std::chrono;

// Days since the epoch from sys_days, plus the time parts; utc(2024, 3, 1, 4h, 50min) is 04:50 UTC
// on that day.
Microseconds utc(int year, unsigned month, unsigned day, hours hour = {}, minutes minute = {}, microseconds rest = {})
{
    return Microseconds(sys_days(std::chrono::year(year) / month / day)) + hour + minute + rest;
}

TEST(DateTimeTest, ZonedTextsGiveTheirInstantInUtc)
{
    // An offset is taken away to reach UTC: 10:20 at +05:30 is 04:50, and 10:20 at -0100 is 11:20.
    // Digits past microseconds are dropped (.1234567 gives 123456us). A lower-case z, a space
    // separator and the basic format are accepted. Rollover: 2023-02-29 is March 1, plus 24h gives
    // March 2. Month 13 is January of the next year, and day 0 of month 0 of year 0 is November 30
    // of year -1.
    const std::pair<const char*, Microseconds> cases[] = {
        {"2024-03-01T10:20:30.123Z", utc(2024, 3, 1, 10h, 20min, 30s + 123ms)},
        {"2024-03-01 10:20:30.1234567z", utc(2024, 3, 1, 10h, 20min, 30s + 123456us)},
        {"2024-03-01T10:20:30+05:30", utc(2024, 3, 1, 4h, 50min, 30s)},
        {"2024-03-01T10:20-0100", utc(2024, 3, 1, 11h, 20min)},
        {"20240301T102030Z", utc(2024, 3, 1, 10h, 20min, 30s)},
        // Out-of-range fields roll over into the larger ones.
        {"0000-00-00T00:00:00.000Z", utc(-1, 11, 30)},
        {"2023-02-29T24:00:00Z", utc(2023, 3, 2)},
        {"2024-13-01T00:00:00Z", utc(2025, 1, 1)},
    };
    for (const auto& [text, instant] : cases) {
        SCOPED_TRACE(text);
        const DateTime parsed = parseIsoDateTime(QString::fromLatin1(text));
        EXPECT_EQ(parsed.instant, instant);
        EXPECT_TRUE(parsed.isUtc);
    }
}

TEST(DateTimeTest, TextWithoutZoneIsLocalTime)
{
    const DateTime parsed = parseIsoDateTime(QStringLiteral("2024-03-01T10:20:30"));
    // The expected instant comes from Qt's local time, so the test holds in any time zone.
    const QDateTime local(QDate(2024, 3, 1), QTime(10, 20, 30), Qt::LocalTime);
    EXPECT_EQ(parsed.instant, Microseconds(milliseconds(local.toMSecsSinceEpoch())));
    EXPECT_FALSE(parsed.isUtc);
}

TEST(DateTimeTest, MalformedTextsAreFormatErrors)
{
    // Empty text, words, one-digit fields, a missing time, trailing text and an eight-digit year
    // all throw.
    for (const char* text : {"", "yesterday", "2024-3-1", "2024-03-01T", "2024-03-01T10:20:30Z junk", "99999999-01-01"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseIsoDateTime(QString::fromLatin1(text)), FormatError);
    }
}

}  // namespace
}  // namespace tavrinex
