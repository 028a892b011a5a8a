/*
 * Decodes the catalogue records of the configuration document: characters, keystrokes, games with
 * their instructions, levels and steps, dubious keys with their rows, message categories with
 * their groups and details, and sound configurations. OtherMasterModel gathers these lists
 * together with the settings record. Each fromJson reads its keys in order into a default-built
 * record, with lists read through fields.list and nested records through fields.object using the
 * element type. One call on OtherMasterModel therefore walks the whole tree, and the first fault
 * anywhere ends it. Enumerated names are matched against the tables from enum_value_maps.
 */
#include "home/data/model/othermaster_data_model.h"

#include "core/util/enums/enum_value_maps.h"
#include "home/data/model/json_fields.h"

// The catalogue records of the configuration document; the settings record is decoded in
// othermaster_configuration_model.cpp.
namespace tavrinex::othermaster_data_model {

CharacterType CharacterType::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    CharacterType type;
    type.id = fields.integer("id");
    type.name = fields.enumeration("name", characterTypeNameValues());
    return type;
}

// Only hand uses requiredEnumeration, so by the header a character with no known hand fails.
// finger goes through the plain enumeration reader and is not listed there as a fault.
Character Character::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Character character;
    character.id = fields.integer("id");
    character.characterTypeId = fields.integer("character_type_id");
    character.englishCharacter = fields.text("english_character");
    // The key includes the trailing question mark and must match it exactly.
    character.usesShift = fields.flag("uses_shift?");
    character.hand = fields.requiredEnumeration("hand", handValues());
    character.finger = fields.enumeration("finger", fingerValues());
    // The image and code keys are read with fields.any rather than a typed reader, and kept in
    // whatever form it returns.
    character.keyImageCode = fields.any("key_image_code");
    character.imageCode = fields.any("image_code");
    character.symbolCode = fields.any("symbol_code");
    character.languageId = fields.integer("language_id");
    character.translatedCharacter = fields.text("translated_character");
    character.typingFeedbackSupplement = fields.text("typing_feedback_supplement");
    character.image = fields.any("image");
    character.randomKeyImage = fields.any("random_key_image");
    character.ttsText = fields.text("tts_text");
    character.symbol = fields.text("symbol");
    character.position = fields.text("position");
    character.translatedAudio = fields.text("translated_audio");
    character.positionAudio = fields.text("position_audio");
    character.characterType = fields.object<CharacterType>("character_type");
    return character;
}

Keystroke Keystroke::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Keystroke keystroke;
    keystroke.id = fields.integer("id");
    keystroke.languageId = fields.integer("language_id");
    keystroke.key = fields.text("key");
    keystroke.purpose = fields.text("purpose");
    keystroke.description = fields.text("description");
    keystroke.keyAudio = fields.text("key_audio");
    keystroke.descriptionAudio = fields.text("description_audio");
    return keystroke;
}

// Shared by a game's difficulty_type and an instruction's game_instruction_type. Both are matched
// against the same difficultyTypeNameValues table.
Types Types::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Types types;
    types.id = fields.integer("id");
    types.name = fields.enumeration("name", difficultyTypeNameValues());
    return types;
}

GameInstruction GameInstruction::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    GameInstruction instruction;
    instruction.id = fields.integer("id");
    instruction.number = fields.integer("number");
    instruction.gameInstructionType = fields.object<Types>("game_instruction_type");
    instruction.instruction = fields.text("instruction");
    instruction.instructionAudio = fields.text("instruction_audio");
    instruction.audio = fields.text("audio");
    return instruction;
}

Step Step::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Step step;
    step.id = fields.integer("id");
    step.number = fields.integer("number");
    step.instruction = fields.text("instruction");
    step.expectedInput = fields.text("expected_input");
    step.image = fields.any("image");
    step.instructionAudio = fields.text("instruction_audio");
    return step;
}

// steps is read with fields.list, so by the header a level whose steps list is missing or of
// another kind fails.
Level Level::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Level level;
    level.id = fields.integer("id");
    level.number = fields.integer("number");
    level.instruction = fields.text("instruction");
    level.instructionAudio = fields.text("instruction_audio");
    level.steps = fields.list<Step>("steps");
    return level;
}

// Game is the top of a three-level chain, game to levels to steps. A fault in any step fails the
// game and every record above it.
Game Game::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Game game;
    game.id = fields.integer("id");
    game.number = fields.integer("number");
    game.name = fields.text("name");
    game.nameAudio = fields.text("name_audio");
    game.published = fields.flag("published");
    game.difficultyType = fields.object<Types>("difficulty_type");
    game.gameInstructions = fields.list<GameInstruction>("game_instructions");
    game.levels = fields.list<Level>("levels");
    return game;
}

// row_id and lesson_type_id are copied as sent and are not checked against the Row that holds this
// record.
DubiousInstructionType DubiousInstructionType::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    DubiousInstructionType type;
    type.id = fields.integer("id");
    type.name = fields.enumeration("name", dubiousInstructionTypeNameValues());
    type.rowId = fields.integer("row_id");
    type.lessonTypeId = fields.integer("lesson_type_id");
    type.languageId = fields.integer("language_id");
    type.instruction = fields.text("instruction");
    type.instructionAudio = fields.text("instruction_audio");
    return type;
}

// Unlike Character, hand here uses the plain enumeration reader, so a row with an unknown hand is
// not among the faults the header lists.
Row Row::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    Row row;
    row.id = fields.integer("id");
    row.rowName = fields.text("row_name");
    row.hand = fields.enumeration("hand", handValues());
    row.finger = fields.enumeration("finger", fingerValues());
    row.dubiousKeyId = fields.integer("dubious_key_id");
    row.languageId = fields.integer("language_id");
    row.fingerPosition = fields.text("finger_position");
    row.dubiousInstructionTypes = fields.list<DubiousInstructionType>("dubious_instruction_types");
    return row;
}

// Rows nest their own lists of instruction types, so a dubious key reaches two list levels down.
DubiousKey DubiousKey::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    DubiousKey key;
    key.id = fields.integer("id");
    key.keyName = fields.text("key_name");
    key.characterId = fields.integer("character_id");
    key.languageId = fields.integer("language_id");
    key.rows = fields.list<Row>("rows");
    fields.array("tasks");  // checked, not kept
    return key;
}

MessageDetail MessageDetail::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    MessageDetail detail;
    detail.id = fields.integer("id");
    detail.messageGroupId = fields.integer("message_group_id");
    detail.languageId = fields.integer("language_id");
    detail.instruction = fields.text("instruction");
    detail.instructionAudio = fields.text("instruction_audio");
    return detail;
}

MessageGroup MessageGroup::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    MessageGroup group;
    group.id = fields.integer("id");
    group.name = fields.text("name");
    group.messageCategoryId = fields.integer("message_category_id");
    group.messageDetails = fields.list<MessageDetail>("message_details");
    return group;
}

// Messages nest three deep: category, then groups, then details. Each level is read through
// fields.list.
MessageCategory MessageCategory::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    MessageCategory category;
    category.id = fields.integer("id");
    category.name = fields.text("name");
    category.languageId = fields.integer("language_id");
    category.messageGroups = fields.list<MessageGroup>("message_groups");
    return category;
}

SoundConfiguration SoundConfiguration::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    SoundConfiguration sound;
    sound.id = fields.integer("id");
    sound.number = fields.integer("number");
    sound.intent = fields.text("intent");
    sound.purpose = fields.text("purpose");
    sound.description = fields.text("description");
    sound.soundFile = fields.text("sound_file");
    return sound;
}

// The key "dubious_key" holds a list despite its singular name. The six lists are read before
// configuration, so when several are missing, the first in this order is the one named in the
// error.
OtherMasterModel OtherMasterModel::fromJson(const JsonValue& json)
{
    const JsonFields fields(json);
    OtherMasterModel model;
    model.characters = fields.list<Character>("characters");
    model.keystrokes = fields.list<Keystroke>("keystrokes");
    model.games = fields.list<Game>("games");
    model.dubiousKey = fields.list<DubiousKey>("dubious_key");
    model.messageCategories = fields.list<MessageCategory>("message_categories");
    model.soundConfigurations = fields.list<SoundConfiguration>("sound_configurations");
    model.configuration = fields.object<Configuration>("configuration");
    return model;
}

}  // namespace tavrinex::othermaster_data_model
