#pragma once

#include "core/util/enums/enum_text.h"

namespace tavrinex {

// Lesson types, character types and kinds of expected input, as the server names them.
TAVRINEX_ENUM(LessonTypeName, ANY_OF, ATLEAST_OF, CHARACTER, CHARACTER_ACQUAINTANCE,
              CHARACTER_EDITING_ACQUAINTANCE, CHARACTER_EDITING_PRACTICE, CHARACTER_EDITING_TEST,
              CHARACTER_NAVIGATION_ACQUAINTANCE, CHARACTER_NAVIGATION_PRACTICE, CHARACTER_NAVIGATION_TEST,
              CHARACTER_PRACTICE, CHARACTER_TEST, CHARACTER_WITHOUT_KANA_MATRA_ACQUAINTANCE,
              CHARACTER_WITHOUT_KANA_MATRA_PRACTICE, CURSOR_POSITION, DEPENDENT_VOWEL, EXACT, EXPLORATION_KEYS,
              HELP, INDEPENDENT_VOWEL, KEY_ACQUAINTANCE, LINE_EDITING_TEST, LINE_NAVIGATION_PRACTICE,
              LINE_NAVIGATION_TEST, MIXED, NAVIGATION_ACQUAINTANCE, NAVIGATION_PRACTICE, NON_CHARACTER, NUMBER,
              SENTENCE_PRACTICE, SENTENCE_TEST, SOME_OF, WITH_BACK_SPACE, WITH_DELETE, WITH_SHIFT,
              WORD_EDITING_PRACTICE, WORD_EDITING_TEST, WORD_NAVIGATION_ACQUAINTANCE, WORD_NAVIGATION_PRACTICE,
              WORD_NAVIGATION_TEST, WORD_PRACTICE, WORD_PRACTICE_REINFORCEMENT, WORD_TEST,
              WORD_PRACTICE_WITH_STEPS);

TAVRINEX_ENUM(DifficultyTypeName, AUDIO, CHARACTER_FALLING, CHARACTER_INPUT, TEXT, WORD_INPUT, WORD_PUZZLE);
TAVRINEX_ENUM(CharacterTypeName, CHARACTER, DEPENDENT_VOWEL, INDEPENDENT_VOWEL, NON_CHARACTER, NUMBER,
              PUNCTUATION);
TAVRINEX_ENUM(Finger, EMPTY, INDEX, LITTLE, MIDDLE, RING);
TAVRINEX_ENUM(Hand, EMPTY, LEFT, RIGHT);
TAVRINEX_ENUM(DubiousInstructionTypeName, CHARACTER_PRACTICE, KEY_ACQUAINTANCE);
TAVRINEX_ENUM(ReinforcementTypeName, INITIAL, LAST);
TAVRINEX_ENUM(InfoQuitting, EMPTY, INFO_QUITTING);
TAVRINEX_ENUM(InstructionAudio, ANTMEEKBAR_MP3, FIR_EK_BAR_MP3);
TAVRINEX_ENUM(Instruction, EMPTY, INSTRUCTION);
TAVRINEX_ENUM(TypingFeedbackSupplement, EMPTY, FLUFFY, H, I, J, K, L, LEFT_BRACKET, PURPLE, STICKY, TENTACLED,
              TYPING_FEEDBACK_SUPPLEMENT, U, Y);

// The game a lesson without sub-lessons starts: the first value whose name the lower-cased
// difficulty name contains.
TAVRINEX_ENUM(GameType, character_input, character_falling, word_input, word_puzzle);
// The entries of the course-language choice, in the order shown.
TAVRINEX_ENUM(Languages, SelectLanguage, MR, HI, EN_MR, EN_HI);
TAVRINEX_ENUM(NavigationState, before_f10_f11, pressed_f10_f11, started_a_lesson_after_f10_f11);
TAVRINEX_ENUM(LessonListCategory, all, practice, test, games);
TAVRINEX_ENUM(Screen, signUp, editProfile);
TAVRINEX_ENUM(ArrowDirection, left, right);
// The first field that fails the form validation; none when all pass.
TAVRINEX_ENUM(FormFields, none, userType, name, email, mobile, userGender, userName, uniquePin, confirmPin, date,
              month, year, state, lessonType, reasonType, reasonDetailsText);

}  // namespace tavrinex
