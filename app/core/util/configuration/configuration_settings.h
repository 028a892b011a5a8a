#pragma once

#include "core/database/tables/othermaster_configuration_configuration_lesson_table.h"
#include "core/database/tables/othermaster_configuration_feedback_message_table.h"
#include "core/database/tables/othermaster_configuration_idle_scenario_table.h"
#include "core/database/tables/othermaster_configuration_table.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavrinex {

// The lesson settings a course's settings rows give. Each is none when its text is not a decimal
// integer (the content sync stores "null" for a value the server left out), so that the loader
// can keep the setting's current value.

// Idle reminders in a row before a lesson stops reminding.
std::optional<qint64> idleMaxCount(const OtherMasterConfigurationIdleScenarioTableData& idle);
// Seconds of silence before an idle reminder: the stored interval plus 30; none when the sum
// does not fit.
std::optional<qint64> idleIntervalSeconds(const OtherMasterConfigurationIdleScenarioTableData& idle);
// Wrong attempts on one sub-task from which the learner is told to ask for help.
std::optional<qint64> humanHelpAttemptLimit(const OtherMasterConfigurationFeedbackMessageTableData& feedback);
// Wrong attempts on one sub-task at which the expected key's position is announced.
std::optional<qint64> positionGuidanceAttempt(const OtherMasterConfigurationFeedbackMessageTableData& feedback);
// Repetitions of a reinforcement task.
std::optional<qint64> configuredReinforcementCount(const OtherMasterConfigurationConfigurationLessonTableData& lesson);

// The lesson numbers after which the first-test and the master certificate are offered. The
// master number is taken only after the first: an empty column stops the taking.
struct TestLessonNumbers {
    std::optional<qint64> firstTest;
    std::optional<qint64> masterTest;
    bool operator==(const TestLessonNumbers&) const = default;
};

// The pair of test columns of the stored course language (compared in lower case; a code without
// columns of its own uses the "hi" pair); nothing without a stored course language.
TestLessonNumbers testLessonNumbers(const OtherMasterConfigurationTableData& configuration,
                                    const std::optional<QString>& courseLanguage);

}  // namespace tavrinex
