/*
 * Reads lesson settings from a course's stored configuration text and chooses the test columns of
 * the course language. The idle, feedback and reinforcement readers each parse one text column
 * through decimalInteger. testLessonNumbers finds a pair of member pointers in a fixed table and
 * reads both columns through them from the configuration row.
 */
#include "core/util/configuration/configuration_settings.h"

#include "core/util/configuration/number_text.h"

#include <array>
#include <limits>

namespace tavrinex {
namespace {

// Added to every stored idle interval: a stored 15 gives 45 seconds.
constexpr qint64 idleIntervalBaseSeconds = 30;

using TestColumn = std::optional<qint64> OtherMasterConfigurationTableData::*;

struct TestColumns {
    const char16_t* courseLanguage;
    TestColumn firstTest;
    TestColumn masterTest;
};

using Root = OtherMasterConfigurationTableData;
// Each code is matched whole against the lower-cased course language, so "EN_HI" finds the en_hi
// pair, while "en-hi" finds no entry and falls to the hi pair.
constexpr std::array<TestColumns, 6> testColumnsByLanguage{{
    {u"en_mr", &Root::en_mr_first_test, &Root::en_mr_master_test},
    {u"en", &Root::en_first_test, &Root::en_master_test},
    {u"mr", &Root::mr_first_test, &Root::mr_master_test},
    {u"de", &Root::de_first_test, &Root::de_master_test},
    {u"en_hi", &Root::en_hi_first_test, &Root::en_hi_master_test},
    {u"en_kn", &Root::en_kn_first_test, &Root::en_kn_master_test},
}};
constexpr TestColumns otherLanguageTestColumns{u"hi", &Root::hi_first_test, &Root::hi_master_test};

TestColumns testColumnsOf(const QString& courseLanguage)
{
    const QString code = courseLanguage.toLower();
    for (const TestColumns& columns : testColumnsByLanguage)
        if (code == QStringView(columns.courseLanguage))
            return columns;
    return otherLanguageTestColumns;
}

}  // namespace

std::optional<qint64> idleMaxCount(const OtherMasterConfigurationIdleScenarioTableData& idle)
{
    return decimalInteger(idle.repetitionCount);
}

std::optional<qint64> idleIntervalSeconds(const OtherMasterConfigurationIdleScenarioTableData& idle)
{
    const std::optional<qint64> stored = decimalInteger(idle.repeatInterval);
    // Tested before adding so the sum cannot overflow qint64: a stored value above the maximum
    // minus 30 gives none instead of wrapping.
    if (!stored || *stored > std::numeric_limits<qint64>::max() - idleIntervalBaseSeconds)
        return std::nullopt;
    return *stored + idleIntervalBaseSeconds;
}

std::optional<qint64> humanHelpAttemptLimit(const OtherMasterConfigurationFeedbackMessageTableData& feedback)
{
    return decimalInteger(feedback.humanHelp);
}

std::optional<qint64> positionGuidanceAttempt(const OtherMasterConfigurationFeedbackMessageTableData& feedback)
{
    return decimalInteger(feedback.positionGuidance);
}

std::optional<qint64> configuredReinforcementCount(const OtherMasterConfigurationConfigurationLessonTableData& lesson)
{
    return decimalInteger(lesson.reinforcementCount);
}

TestLessonNumbers testLessonNumbers(const OtherMasterConfigurationTableData& configuration,
                                    const std::optional<QString>& courseLanguage)
{
    if (!courseLanguage)
        return {};
    const TestColumns columns = testColumnsOf(*courseLanguage);
    const std::optional<qint64> firstTest = configuration.*columns.firstTest;
    // Without a first-test number the master column is not read at all, so both come back empty
    // even when the master column holds a value.
    if (!firstTest)
        return {};
    return {firstTest, configuration.*columns.masterTest};
}

}  // namespace tavrinex
