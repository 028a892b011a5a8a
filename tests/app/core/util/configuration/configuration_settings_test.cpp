/*
 * Tests the text-to-number readers used for configuration columns, and the lesson settings read
 * from configuration rows through them. Both readers return nullopt instead of failing on text
 * that is not plain finite decimal, and the row readers pass that on for "null", empty or unusable
 * columns. testLessonNumbers picks a course's first-test and master-test lesson columns.
 */
#include "core/util/configuration/configuration_settings.h"
#include "core/util/configuration/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrinex;

namespace {

TEST(SettingNumbers, DecimalTextIsReadAndAnythingElseIsNone)
{
    // Surrounding blanks are accepted (" 7 "). The integer reader rejects fractions, hex, words,
    // "null" and empty text, and the real-number reader rejects a comma as the decimal mark.
    EXPECT_EQ(decimalInteger("10"), 10);
    EXPECT_EQ(decimalInteger("-3"), -3);
    EXPECT_EQ(decimalInteger(" 7 "), 7);
    EXPECT_EQ(decimalNumber("62.5"), 62.5);
    EXPECT_EQ(decimalNumber("40"), 40.0);
    for (const QString bad : {"null", "", "1.5", "ten", "0x10"})
        EXPECT_EQ(decimalInteger(bad), std::nullopt) << bad.toStdString();
    for (const QString bad : {"null", "", "6,5"})
        EXPECT_EQ(decimalNumber(bad), std::nullopt) << bad.toStdString();
}

TEST(SettingNumbers, InfinityAndNotANumberAreNone)
{
    // Every case and sign spelling of infinity and NaN gives none, padded ones included, so only
    // finite values come back.
    for (const QString text : {"inf", "INF", "-Infinity", "+infinity", " inf ", "NaN", "nan", "+nan", "-NAN"})
        EXPECT_EQ(decimalNumber(text), std::nullopt) << text.toStdString();
}

TEST(LessonSettings, IdleFeedbackAndLessonRowsGiveTheirSettings)
{
    const OtherMasterConfigurationIdleScenarioTableData idle{.repeatInterval = "10", .repetitionCount = "3"};
    // The interval is not returned as stored: "10" gives 40 and "0" gives 30.
    EXPECT_EQ(idleIntervalSeconds(idle), 40);
    EXPECT_EQ(idleMaxCount(idle), 3);
    EXPECT_EQ(idleIntervalSeconds({.repeatInterval = "0"}), 30);

    const OtherMasterConfigurationFeedbackMessageTableData feedback{.positionGuidance = "2", .humanHelp = "5"};
    EXPECT_EQ(positionGuidanceAttempt(feedback), 2);
    EXPECT_EQ(humanHelpAttemptLimit(feedback), 5);
    EXPECT_EQ(configuredReinforcementCount({.reinforcementCount = "4"}), 4);

    // "null", empty text and a value seven below the qint64 maximum all give none rather than a
    // default.
    EXPECT_EQ(idleMaxCount({.repetitionCount = "null"}), std::nullopt);
    EXPECT_EQ(humanHelpAttemptLimit({.humanHelp = "null"}), std::nullopt);
    EXPECT_EQ(idleIntervalSeconds({.repeatInterval = ""}), std::nullopt);
    EXPECT_EQ(idleIntervalSeconds({.repeatInterval = "9223372036854775800"}), std::nullopt);
}

// Every first-test column is filled with a number from 10 to 16 and every master-test column with
// one from 20 to 26, all distinct, so each expected pair shows which two columns were read.
OtherMasterConfigurationTableData withTests()
{
    return {.mr_first_test = 10, .en_first_test = 11, .en_mr_first_test = 12, .hi_first_test = 13,
            .mr_master_test = 20, .en_master_test = 21, .en_mr_master_test = 22, .hi_master_test = 23,
            .de_first_test = 14, .de_master_test = 24, .en_hi_first_test = 15, .en_hi_master_test = 25,
            .en_kn_first_test = 16, .en_kn_master_test = 26};
}

TEST(TestLessonNumbers, TheCourseCodeChoosesItsPairOfColumns)
{
    // Codes match in any letter case ("mr"). An unknown or empty code falls back to the HI pair
    // {13, 23}, and only a missing code gives the empty pair.
    const std::vector<std::pair<std::optional<QString>, TestLessonNumbers>> cases{
        {"MR", {10, 20}},    {"mr", {10, 20}},    {"EN", {11, 21}},    {"EN_MR", {12, 22}}, {"HI", {13, 23}},
        {"DE", {14, 24}},    {"EN_HI", {15, 25}}, {"EN_KN", {16, 26}}, {"XX", {13, 23}},    {"", {13, 23}},
        {std::nullopt, {}},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(testLessonNumbers(withTests(), code), expected) << code.value_or("none").toStdString();
}

TEST(TestLessonNumbers, AnEmptyColumnStopsTheTaking)
{
    OtherMasterConfigurationTableData configuration = withTests();
    configuration.hi_master_test.reset();
    // With only the master column empty, the first test still comes back with no master, and once
    // both are empty the pair is empty.
    EXPECT_EQ(testLessonNumbers(configuration, QString("HI")), (TestLessonNumbers{13, std::nullopt}));
    configuration.hi_first_test.reset();
    EXPECT_EQ(testLessonNumbers(configuration, QString("HI")), TestLessonNumbers{});
}

}  // namespace
