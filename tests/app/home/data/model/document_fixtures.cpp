/*
 * Builds the complete lessons and configuration documents that the decoder tests start from, and
 * applies edits to copies of them. Each fixture is parsed from its text once, on the first call.
 * Every call returns its own copy, so a test may change what it gets without affecting later
 * tests. Tests usually pass a copy to `edited`, which applies JSON-pointer edits in order to make
 * one case, and then hand the result to a decoder.
 */
#include "document_fixtures.h"

namespace tavrinex::testing {

// Holds one lesson with one sub-lesson, one task, two reinforcement types and one sub-task. Its
// values are chosen for the decoder's special cases: an empty info_quitting, an object
// info_success, a null and an integer audio, null ids, a list audio and a negative expected cursor
// position.
JsonValue completeLessonsDocument()
{
    // A function-local static is initialised only once, at the first call, and the language
    // guarantees that even across threads. A syntax error in the text would therefore surface as a
    // throw from the first call.
    static const JsonValue document = parseJsonDocument(R"({
  "device_id": "device-1",
  "lessons": [{
    "id": 1, "number": 4, "name": "Home row", "info_quitting": "", "info_success": {"text": "Well done"},
    "name_audio": "lesson_4.mp3", "info_quitting_audio": null, "info_success_audio": 17,
    "sub_lessons": [{
      "id": 11, "lesson_id": 1, "lesson_type_id": 3, "number": 2, "language_id": 2, "title": "Keys",
      "lesson_type": {"id": 3, "name": "Key Acquaintance"},
      "instruction": "Press the keys", "info_success": "Good", "info_quitting": " ",
      "title_audio": ["t.mp3"], "instruction_audio": "i.mp3", "info_success_audio": "s.mp3",
      "info_quitting_audio": null,
      "tasks": [{
        "id": 111, "sub_lesson_id": 11, "number": 3, "reinforcement_applicable": true,
        "reinforcement_count": 2, "dubious_key_id": null, "language_id": 2, "instruction": "Type f",
        "preloaded_text": "", "instruction_audio": "f.mp3", "preloaded_text_audio": null,
        "reinforcement_types": [
          {"id": 1, "name": "Initial", "reinforcements": [
            {"id": 5, "instruction": "Once more", "instruction_audio": "again.mp3"},
            {"id": 6, "instruction": null, "instruction_audio": "again2.mp3"}]},
          {"id": 2, "name": "Last", "reinforcements": []}],
        "sub_tasks": [{
          "id": 1111, "task_id": 111, "character_type_id": 4, "expected_input_type_id": 7, "number": 1,
          "starting_cursor_pos": 0, "expected_cursor_pos": -1, "dictation_applicable": false,
          "dictation_type_id": null, "keystrokes_count": 12, "language_id": 2, "instruction": "f",
          "character_type": {"id": 4, "name": "Character"},
          "expected_input_type": {"id": 7, "name": "Exact"},
          "expected_input": "f", "typing_feedback_supplement": "'K' 'क' 'कबूतर का'",
          "info_success": "Right", "instruction_audio": "st.mp3", "feedback_audio": "fb.mp3",
          "info_success_audio": "ok.mp3"}]}]}],
    "published": true, "practice_only": false, "lesson_type_name": "Practice", "is_locked": true}]
})");
    // Returning by value copies the static, so callers own and may modify the result.
    return document;
}

// Holds one record of each configuration list plus the nested configuration object with its idle,
// lesson, feedback, game and evaluation parts. Key spellings such as "uses_shift?" stand as
// written. first_test_no_en_kn is null while its master counterpart is an integer.
JsonValue completeConfigurationDocument()
{
    // Parsed once, on the first call, like the lessons document.
    static const JsonValue document = parseJsonDocument(R"({
  "characters": [{
    "id": 1, "character_type_id": 2, "english_character": "k", "uses_shift?": false, "hand": "Right",
    "finger": "Middle", "key_image_code": "k.png", "image_code": null, "symbol_code": 107,
    "language_id": 2, "translated_character": "क", "typing_feedback_supplement": "any text at all",
    "image": null, "random_key_image": {"x": 1, "a": 2}, "tts_text": "ka", "symbol": "k",
    "position": "home row", "translated_audio": "ka.mp3", "position_audio": "ka_position.mp3",
    "character_type": {"id": 2, "name": "Character"}}],
  "keystrokes": [{
    "id": 3, "language_id": 2, "key": "F1", "purpose": "Help", "description": "Opens help",
    "key_audio": "f1.mp3", "description_audio": "f1_help.mp3"}],
  "games": [{
    "id": 4, "number": 1, "name": "Falling letters", "name_audio": "game.mp3", "published": true,
    "difficulty_type": {"id": 5, "name": "Character Falling"},
    "game_instructions": [{
      "id": 6, "number": 1, "game_instruction_type": {"id": 7, "name": "Text"}, "instruction": "Catch",
      "instruction_audio": "catch.mp3", "audio": "background.mp3"}],
    "levels": [{
      "id": 8, "number": 1, "instruction": "Level one", "instruction_audio": "level.mp3",
      "steps": [{"id": 9, "number": 1, "instruction": "Step", "expected_input": "k", "image": "step.png",
                 "instruction_audio": "step.mp3"}]}]}],
  "dubious_key": [{
    "id": 10, "key_name": "Delete", "character_id": 1, "language_id": 2,
    "rows": [{
      "id": 11, "row_name": "Top", "hand": "Left", "finger": "Little", "dubious_key_id": 10,
      "language_id": 2, "finger_position": "up",
      "dubious_instruction_types": [{
        "id": 12, "name": "Key Acquaintance", "row_id": 11, "lesson_type_id": 13, "language_id": 2,
        "instruction": "Press delete", "instruction_audio": "delete.mp3"}]}],
    "tasks": []}],
  "message_categories": [{
    "id": 14, "name": "Feedback", "language_id": 2,
    "message_groups": [{
      "id": 15, "name": "Right", "message_category_id": 14,
      "message_details": [{"id": 16, "message_group_id": 15, "language_id": 2, "instruction": "Well done",
                           "instruction_audio": "well_done.mp3"}]}]}],
  "sound_configurations": [{
    "id": 17, "number": 1, "intent": "appreciation", "purpose": "right answer", "description": "clap",
    "sound_file": "clap.mp3"}],
  "configuration": {
    "id": 18, "common_test_image": "test.png",
    "idle_scenario": {"id": 19, "ticker_sound": 1, "repeat_interval": 10, "repetition_count": 3,
                      "configuration_id": 18},
    "configuration_lesson": {"id": 20, "spell_out_count": 2, "reinforcement_count": 3, "configuration_id": 18},
    "feedback_message": {"id": 21, "position_guidance": 2, "human_help": 5, "long_key_press_timer": 1500,
                         "configuration_id": 18},
    "configuration_game": {
      "id": 22, "configuration_id": 18,
      "configuration_game_time": {"id": 23, "enough": 60, "some": 40, "little": 20, "configuration_game_id": 22},
      "configuration_game_point": {"id": 24, "enough": 100, "some": 50, "little": 10, "configuration_game_id": 22}},
    "evaluation": {
      "id": 25, "configuration_id": 18,
      "accuracy": {"id": 26, "lower_level_slab": 40, "middle_level_slab": 60, "high_level_slab": 80,
                   "test_passing_percentage": 50, "evaluation_id": 25},
      "speed": {"id": 27, "lower_level_slab": 10, "middle_level_slab": 20, "high_level_slab": 30,
                "test_passing_percentage": 15, "evaluation_id": 25},
      "certificate_grade": {
        "id": 28, "evaluation_id": 25,
        "accuracy_grade": {"id": 29, "A": 90, "B": 75, "C": 60, "certificate_grade_id": 28},
        "certificate_grade_speed": {"id": 30, "A": 30, "B": 20, "C": 10, "certificate_grade_id": 28}}},
    "is_lesson_locked": true,
    "first_test_no_mr": 5, "first_test_no_en": 6, "first_test_no_en_mr": 7, "first_test_no_hi": 8,
    "master_test_no_mr": 15, "master_test_no_en": 16, "master_test_no_en_mr": 17, "master_test_no_hi": 18,
    "first_test_no_de": 9, "master_test_no_de": 19, "first_test_no_en_hi": 10, "master_test_no_en_hi": 20,
    "first_test_no_en_kn": null, "master_test_no_en_kn": 21}
})");
    // Each call hands back a fresh copy of the parsed document.
    return document;
}

// Takes the document by value, so the caller's copy, often a fixture, is left untouched and the
// edited copy is returned. Edits run in the given order, so a later edit sees the earlier ones.
// For example, the large-document test sets a lesson name and then a sub-task number, both on one
// copy.
JsonValue edited(JsonValue document, const std::vector<JsonEdit>& edits)
{
    for (const JsonEdit& edit : edits) {
        // The pointer text uses JSON-pointer syntax, where "/lessons/0/name" is the name key of
        // the first element of the lessons array.
        const JsonValue::json_pointer pointer(edit.pointer);
        // A value replaces what the pointer names; the tests also use this to add keys the fixture
        // lacks, such as /lessons/0/weightage. No value removes the last token from its parent:
        // {"/lessons/0/is_locked", std::nullopt} erases is_locked from the first lesson's object.
        if (edit.value)
            document[pointer] = *edit.value;
        else
            document[pointer.parent_pointer()].erase(pointer.back());
    }
    return document;
}

}  // namespace tavrinex::testing
