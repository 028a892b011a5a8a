/*
 * Lists the insert/update record types of 29 configuration tables as empty std::type_identity tags
 * in one tuple, so tests can run the same checks on every table without building a record. A
 * visitor receives each tag and recovers the companion type with decltype(tag)::type.
 * DescriptionOf maps that companion to the TableDescription of its Table. A new entry here also
 * needs a golden column entry, and it changes the table count asserted in the column test.
 */
#pragma once

#include "core/database/tables/configuration_tables.h"

#include <tuple>
#include <type_traits>

namespace tavrinex::testing {

// The insert/update records of every configuration table, for tests that hold for each table.
using ConfigurationTables = std::tuple<
    std::type_identity<OtherMasterConfigurationTableCompanion>,
    std::type_identity<OtherMasterConfigurationConfigurationLessonTableCompanion>,
    std::type_identity<OtherMasterConfigurationFeedbackMessageTableCompanion>,
    std::type_identity<OtherMasterConfigurationIdleScenarioTableCompanion>,
    std::type_identity<OtherMasterConfigurationEvaluationTableCompanion>,
    std::type_identity<OtherMasterConfigurationEvaluationAccuracyTableCompanion>,
    std::type_identity<OtherMasterConfigurationEvaluationSpeedTableCompanion>,
    std::type_identity<OtherMasterConfigurationEvaluationCertificateGradeTableCompanion>,
    std::type_identity<OtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTableCompanion>,
    std::type_identity<OtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTableCompanion>,
    std::type_identity<OtherMasterCharactersTableCompanion>,
    std::type_identity<OtherMasterCharacterCharacterTypeTableCompanion>,
    std::type_identity<OtherMasterDubiousKeyTableCompanion>,
    std::type_identity<OtherMasterDubiousKeyRowTableCompanion>,
    std::type_identity<OtherMasterDubiousKeyRowDubiousInstructionTypeTableCompanion>,
    std::type_identity<OtherMasterKeyStrokesTableCompanion>,
    std::type_identity<OtherMasterSoundConfigurationTableCompanion>,
    std::type_identity<OtherMasterMessageCategoriesTableCompanion>,
    std::type_identity<OtherMasterMessageCategoriesMessageGroupsTableCompanion>,
    std::type_identity<OtherMasterMessageCategoriesMessageGroupsMessageDetailsTableCompanion>,
    std::type_identity<OtherMasterGamesTableCompanion>,
    std::type_identity<OtherMasterGamesLevelsTableCompanion>,
    std::type_identity<OtherMasterGamesLevelsStepsTableCompanion>,
    std::type_identity<OtherMasterGamesGameInstructionTableCompanion>,
    std::type_identity<OtherMasterGamesGameInstructionGamesInstructionTypeTableCompanion>,
    std::type_identity<OtherMasterGamesDifficultyTypeTableCompanion>,
    std::type_identity<OtherMasterConfigurationConfigurationGameTableCompanion>,
    std::type_identity<OtherMasterConfigurationConfigurationGameConfigurationGamePointTableCompanion>,
    std::type_identity<OtherMasterConfigurationConfigurationGameConfigurationGameTimeTableCompanion>>;

// Calls visit(std::type_identity<Companion>{}) for each configuration table, in the list's order.
template <typename Companion>
using DescriptionOf = TableDescription<typename Companion::Table>;

// visit must accept every tag type, so in practice it is a generic lambda.
template <typename Visit>
void forEachConfigurationTable(Visit&& visit)
{
    // std::apply unpacks a default-constructed tuple of tags, and a comma fold calls visit once
    // per tag, left to right; an exception from visit skips the remaining tables.
    std::apply([&](auto... table) { (visit(table), ...); }, ConfigurationTables{});
}

}  // namespace tavrinex::testing
