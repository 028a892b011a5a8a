// The fill operations of the configuration save for the document's lists: characters, key
// strokes, games, dubious keys, messages and sounds. Each inserts one row and returns its row id;
// database errors reach the caller.
#include "home/data/datasource/configuration_row.h"
#include "home/data/datasource/content_text_form.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/domain/entity/other_master_model_base_entity.h"

namespace tavrinex {

// Copies every field of the character into a new characters row and inserts it. Each field goes
// through textForm except hand, which goes through enumTextForm.
qint64 HomeRemoteDatasource::fillOtherMasterCharactersTable(const QString& courseLanguage,
                                                            const CharacterBaseEntity& character)
{
    // configurationRow is given courseLanguage, and the loaders later select these tables by
    // courseLanguageId, so the tag must be set here.
    auto row = configurationRow<OtherMasterCharactersTableCompanion>(courseLanguage);
    row.serverId = textForm(character.id);
    row.characterTypeId = textForm(character.characterTypeId);
    row.englishCharacter = textForm(character.englishCharacter);
    row.usesShift = textForm(character.usesShift);
    // hand is the one field in this row written through enumTextForm, where the dubious key row
    // table passes its own hand through textForm.
    row.hand = enumTextForm(character.hand);
    row.finger = textForm(character.finger);
    row.keyImageCode = textForm(character.keyImageCode);
    row.imageCode = textForm(character.imageCode);
    row.symbolCode = textForm(character.symbolCode);
    row.languageId = textForm(character.languageId);
    row.translatedCharacter = textForm(character.translatedCharacter);
    row.typingFeedbackSupplement = textForm(character.typingFeedbackSupplement);
    row.image = textForm(character.image);
    row.randomKeyImage = textForm(character.randomKeyImage);
    row.ttsText = textForm(character.ttsText);
    row.symbol = textForm(character.symbol);
    row.position = textForm(character.position);
    row.translatedAudio = textForm(character.translatedAudio);
    row.positionAudio = textForm(character.positionAudio);
    return otherMasterCharactersTable().insert(row);
}

// Writes the character's nested characterType, not the character, so serverId is the type's id.
// Nothing here checks for an existing row: calling it for two characters of the same type inserts
// two rows with the same serverId.
qint64 HomeRemoteDatasource::fillOtherMasterCharacterCharacterTypeTable(const QString& courseLanguage,
                                                                        const CharacterBaseEntity& character)
{
    auto row = configurationRow<OtherMasterCharacterCharacterTypeTableCompanion>(courseLanguage);
    row.serverId = textForm(character.characterType.id);
    row.name = textForm(character.characterType.name);
    return otherMasterCharacterCharacterTypeTable().insert(row);
}

// Copies the keystroke's id, language, key, purpose, description and both audio fields into one
// key strokes row.
qint64 HomeRemoteDatasource::fillOtherMasterKeyStrokesTable(const QString& courseLanguage,
                                                            const KeystrokeBaseEntity& keystroke)
{
    auto row = configurationRow<OtherMasterKeyStrokesTableCompanion>(courseLanguage);
    row.serverId = textForm(keystroke.id);
    row.languageId = textForm(keystroke.languageId);
    row.key = textForm(keystroke.key);
    row.purpose = textForm(keystroke.purpose);
    row.description = textForm(keystroke.description);
    row.keyAudio = textForm(keystroke.keyAudio);
    row.descriptionAudio = textForm(keystroke.descriptionAudio);
    return otherMasterKeyStrokesTable().insert(row);
}

// serverId and gameId both come from game.id, so a game row links to itself the same way its child
// rows link to it.
qint64 HomeRemoteDatasource::fillOtherMasterGamesTable(const QString& courseLanguage, const GameBaseEntity& game)
{
    auto row = configurationRow<OtherMasterGamesTableCompanion>(courseLanguage);
    row.serverId = textForm(game.id);
    row.number = textForm(game.number);
    row.name = textForm(game.name);
    row.nameAudio = textForm(game.nameAudio);
    // published is the one field here stored as a real bool rather than through textForm; a game
    // with no published value is saved as false.
    row.published = game.published.value_or(false);
    row.gameId = textForm(game.id);
    return otherMasterGamesTable().insert(row);
}

// The difficulty type is nested in the game, so its own id becomes serverId and gameId from the
// parent game links the two rows.
qint64 HomeRemoteDatasource::fillOtherMasterGamesDifficultyTypeTable(const QString& courseLanguage,
                                                                     const GameBaseEntity& game)
{
    auto row = configurationRow<OtherMasterGamesDifficultyTypeTableCompanion>(courseLanguage);
    row.serverId = textForm(game.difficultyType.id);
    row.name = textForm(game.difficultyType.name);
    row.gameId = textForm(game.id);
    return otherMasterGamesDifficultyTypeTable().insert(row);
}

// The instruction row keeps only the instruction type's name in instructionType; the type's id and
// name go to their own table through the next method.
qint64 HomeRemoteDatasource::fillOtherMasterGamesGameInstructionTable(const QString& courseLanguage,
                                                                      const GameBaseEntity& game,
                                                                      const GameInstructionBaseEntity& instruction)
{
    auto row = configurationRow<OtherMasterGamesGameInstructionTableCompanion>(courseLanguage);
    row.serverId = textForm(instruction.id);
    row.number = textForm(instruction.number);
    row.instruction = textForm(instruction.instruction);
    row.instructionAudio = textForm(instruction.instructionAudio);
    row.audio = textForm(instruction.audio);
    row.gameId = textForm(game.id);
    row.instructionType = textForm(instruction.gameInstructionType.name);
    return otherMasterGamesGameInstructionTable().insert(row);
}

// Stores the instruction's nested type with gameId from the parent game, so a type shared by
// several instructions of one game gets one row per call.
qint64 HomeRemoteDatasource::fillOtherMasterGamesGameInstructionGamesInstructionTypeTable(
    const QString& courseLanguage, const GameBaseEntity& game, const GameInstructionBaseEntity& instruction)
{
    auto row = configurationRow<OtherMasterGamesGameInstructionGamesInstructionTypeTableCompanion>(courseLanguage);
    row.serverId = textForm(instruction.gameInstructionType.id);
    row.name = textForm(instruction.gameInstructionType.name);
    row.gameId = textForm(game.id);
    return otherMasterGamesGameInstructionGamesInstructionTypeTable().insert(row);
}

// Like the game row, a level row carries its own id twice, as serverId and levelId, plus gameId
// from the parent game.
qint64 HomeRemoteDatasource::fillOtherMasterGamesLevelsTable(const QString& courseLanguage,
                                                             const GameBaseEntity& game, const LevelBaseEntity& level)
{
    auto row = configurationRow<OtherMasterGamesLevelsTableCompanion>(courseLanguage);
    row.serverId = textForm(level.id);
    row.number = textForm(level.number);
    row.instruction = textForm(level.instruction);
    row.instructionAudio = textForm(level.instructionAudio);
    row.gameId = textForm(game.id);
    row.levelId = textForm(level.id);
    return otherMasterGamesLevelsTable().insert(row);
}

// A step row holds both parent ids, gameId and levelId, so steps can be found by game or by level
// without going through the levels table.
qint64 HomeRemoteDatasource::fillOtherMasterGamesLevelsStepsTable(const QString& courseLanguage,
                                                                  const GameBaseEntity& game,
                                                                  const LevelBaseEntity& level,
                                                                  const StepBaseEntity& step)
{
    auto row = configurationRow<OtherMasterGamesLevelsStepsTableCompanion>(courseLanguage);
    row.serverId = textForm(step.id);
    // number is stored as a plain number, not through textForm like the other number fields in
    // this file; a step with no number is saved as 0.
    row.number = step.number.value_or(0);
    row.instruction = textForm(step.instruction);
    row.instructionAudio = textForm(step.instructionAudio);
    row.expectedInput = textForm(step.expectedInput);
    row.image = textForm(step.image);
    row.gameId = textForm(game.id);
    row.levelId = textForm(level.id);
    return otherMasterGamesLevelsStepsTable().insert(row);
}

// Links a dubious key to its character and language through their ids, all kept as text.
qint64 HomeRemoteDatasource::fillOtherMasterDubiousKeyTable(const QString& courseLanguage,
                                                            const DubiousKeyBaseEntity& dubiousKey)
{
    auto row = configurationRow<OtherMasterDubiousKeyTableCompanion>(courseLanguage);
    row.serverId = textForm(dubiousKey.id);
    row.keyName = textForm(dubiousKey.keyName);
    row.characterId = textForm(dubiousKey.characterId);
    row.languageId = textForm(dubiousKey.languageId);
    return otherMasterDubiousKeyTable().insert(row);
}

// A key row of a dubious key points back to it through dubiousKeyId and carries hand, finger and
// finger position as text.
qint64 HomeRemoteDatasource::fillOtherMasterDubiousKeyRowTable(const QString& courseLanguage,
                                                               const RowBaseEntity& keyRow)
{
    auto row = configurationRow<OtherMasterDubiousKeyRowTableCompanion>(courseLanguage);
    row.serverId = textForm(keyRow.id);
    row.rowName = textForm(keyRow.rowName);
    row.hand = textForm(keyRow.hand);
    row.finger = textForm(keyRow.finger);
    // characterId is always written as a null QString, whatever keyRow holds.
    row.characterId = QString();
    row.dubiousKeyId = textForm(keyRow.dubiousKeyId);
    row.languageId = textForm(keyRow.languageId);
    row.fingerPosition = textForm(keyRow.fingerPosition);
    return otherMasterDubiousKeyRowTable().insert(row);
}

// Rows of this table are what fetchDubiousKeyDataFromLocalDb selects by course language and passes
// to collectDubiousKeyInstructions.
qint64 HomeRemoteDatasource::fillOtherMasterDubiousKeyRowDubiousInstructionTypeTable(
    const QString& courseLanguage, const DubiousInstructionTypeBaseEntity& instructionType)
{
    auto row = configurationRow<OtherMasterDubiousKeyRowDubiousInstructionTypeTableCompanion>(courseLanguage);
    row.serverId = textForm(instructionType.id);
    row.name = textForm(instructionType.name);
    row.rowId = textForm(instructionType.rowId);
    row.lessonTypeId = textForm(instructionType.lessonTypeId);
    row.languageId = textForm(instructionType.languageId);
    row.instruction = textForm(instructionType.instruction);
    row.instructionAudio = textForm(instructionType.instructionAudio);
    return otherMasterDubiousKeyRowDubiousInstructionTypeTable().insert(row);
}

// Top of the message tree: a category row here, group rows that name it by messageCategoryId, then
// detail rows that name a group by messageGroupId.
qint64 HomeRemoteDatasource::fillOtherMasterMessageCategoriesTable(const QString& courseLanguage,
                                                                   const MessageCategoryBaseEntity& category)
{
    auto row = configurationRow<OtherMasterMessageCategoriesTableCompanion>(courseLanguage);
    row.serverId = textForm(category.id);
    row.name = textForm(category.name);
    row.languageId = textForm(category.languageId);
    return otherMasterMessageCategoriesTable().insert(row);
}

// Links the group to its category only through messageCategoryId; nothing checks that the category
// row exists.
qint64 HomeRemoteDatasource::fillOtherMasterMessageCategoriesMessageGroupsTable(const QString& courseLanguage,
                                                                                const MessageGroupBaseEntity& group)
{
    auto row = configurationRow<OtherMasterMessageCategoriesMessageGroupsTableCompanion>(courseLanguage);
    row.serverId = textForm(group.id);
    row.name = textForm(group.name);
    row.messageCategoryId = textForm(group.messageCategoryId);
    return otherMasterMessageCategoriesMessageGroupsTable().insert(row);
}

// A detail row holds the instruction text and audio that fetchAudioFromDatabase joins back through
// groups and categories into the message lists.
qint64 HomeRemoteDatasource::fillOtherMasterMessageCategoriesMessageGroupsMessageDetailsTable(
    const QString& courseLanguage, const MessageDetailBaseEntity& detail)
{
    auto row = configurationRow<OtherMasterMessageCategoriesMessageGroupsMessageDetailsTableCompanion>(courseLanguage);
    row.serverId = textForm(detail.id);
    row.messageGroupId = textForm(detail.messageGroupId);
    row.languageId = textForm(detail.languageId);
    row.instruction = textForm(detail.instruction);
    row.instructionAudio = textForm(detail.instructionAudio);
    return otherMasterMessageCategoriesMessageGroupsMessageDetailsTable().insert(row);
}

// These rows are read back by fetchSideAudioFromDatabase, fetchAppStartingTune and
// fetchSoundConfigurationTableData.
qint64 HomeRemoteDatasource::fillOtherMasterSoundConfigurationTable(const QString& courseLanguage,
                                                                    const SoundConfigurationBaseEntity& sound)
{
    auto row = configurationRow<OtherMasterSoundConfigurationTableCompanion>(courseLanguage);
    row.serverId = textForm(sound.id);
    row.number = textForm(sound.number);
    row.intent = textForm(sound.intent);
    row.purpose = textForm(sound.purpose);
    row.description = textForm(sound.description);
    // The row's column field is named sound_file while the entity's is soundFile.
    row.sound_file = textForm(sound.soundFile);
    return otherMasterSoundConfigurationTable().insert(row);
}

}  // namespace tavrinex
