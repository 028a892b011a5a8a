/*
 * Holds the fixed tables that link each server JSON text to an enumeration value, one function per
 * enumeration, each returning a function-local static EnumValues built on its first call. Callers
 * look texts up with find, which matches exactly, or read reverse to get a value's text back. The
 * walk-through table is derived from the difficulty-type table, so it is built after that one.
 * Because std::map sorts by text, the order of the entries below has no effect on lookups.
 */
#include "core/util/enums/enum_value_maps.h"

namespace tavrinex {

using namespace Qt::StringLiterals;

const EnumValues<LessonTypeName>& lessonTypeNameValues()
{
    // A function-local static is initialised once, even with concurrent first calls, and is then
    // only read. Texts must match the server's exactly: "Word Practice with Steps" has a
    // lower-case "with" while the others capitalise every word, and a text in a different case
    // makes find return none.
    static const EnumValues<LessonTypeName> values{
        {u"Any Of"_s, LessonTypeName::ANY_OF},
        {u"Atleast Of"_s, LessonTypeName::ATLEAST_OF},
        {u"Character"_s, LessonTypeName::CHARACTER},
        {u"Character Acquaintance"_s, LessonTypeName::CHARACTER_ACQUAINTANCE},
        {u"Character Editing Acquaintance"_s, LessonTypeName::CHARACTER_EDITING_ACQUAINTANCE},
        {u"Character Editing Practice"_s, LessonTypeName::CHARACTER_EDITING_PRACTICE},
        {u"Character Editing Test"_s, LessonTypeName::CHARACTER_EDITING_TEST},
        {u"Character Navigation Acquaintance"_s, LessonTypeName::CHARACTER_NAVIGATION_ACQUAINTANCE},
        {u"Character Navigation Practice"_s, LessonTypeName::CHARACTER_NAVIGATION_PRACTICE},
        {u"Character Navigation Test"_s, LessonTypeName::CHARACTER_NAVIGATION_TEST},
        {u"Character Practice"_s, LessonTypeName::CHARACTER_PRACTICE},
        {u"Character Test"_s, LessonTypeName::CHARACTER_TEST},
        {u"Character Without Kana Matra Acquaintance"_s, LessonTypeName::CHARACTER_WITHOUT_KANA_MATRA_ACQUAINTANCE},
        {u"Character Without Kana Matra Practice"_s, LessonTypeName::CHARACTER_WITHOUT_KANA_MATRA_PRACTICE},
        {u"Cursor Position"_s, LessonTypeName::CURSOR_POSITION},
        {u"Dependent Vowel"_s, LessonTypeName::DEPENDENT_VOWEL},
        {u"Exact"_s, LessonTypeName::EXACT},
        {u"Exploration Keys"_s, LessonTypeName::EXPLORATION_KEYS},
        {u"Help"_s, LessonTypeName::HELP},
        {u"Independent Vowel"_s, LessonTypeName::INDEPENDENT_VOWEL},
        {u"Key Acquaintance"_s, LessonTypeName::KEY_ACQUAINTANCE},
        {u"Line Editing Test"_s, LessonTypeName::LINE_EDITING_TEST},
        {u"Line Navigation Practice"_s, LessonTypeName::LINE_NAVIGATION_PRACTICE},
        {u"Line Navigation Test"_s, LessonTypeName::LINE_NAVIGATION_TEST},
        {u"Mixed"_s, LessonTypeName::MIXED},
        {u"Navigation Acquaintance"_s, LessonTypeName::NAVIGATION_ACQUAINTANCE},
        {u"Navigation Practice"_s, LessonTypeName::NAVIGATION_PRACTICE},
        {u"Non Character"_s, LessonTypeName::NON_CHARACTER},
        {u"Number"_s, LessonTypeName::NUMBER},
        {u"Sentence Practice"_s, LessonTypeName::SENTENCE_PRACTICE},
        {u"Sentence Test"_s, LessonTypeName::SENTENCE_TEST},
        {u"Some Of"_s, LessonTypeName::SOME_OF},
        {u"With BackSpace"_s, LessonTypeName::WITH_BACK_SPACE},
        {u"With Delete"_s, LessonTypeName::WITH_DELETE},
        {u"With Shift"_s, LessonTypeName::WITH_SHIFT},
        {u"Word Editing Practice"_s, LessonTypeName::WORD_EDITING_PRACTICE},
        {u"Word Editing Test"_s, LessonTypeName::WORD_EDITING_TEST},
        {u"Word Navigation Acquaintance"_s, LessonTypeName::WORD_NAVIGATION_ACQUAINTANCE},
        {u"Word Navigation Practice"_s, LessonTypeName::WORD_NAVIGATION_PRACTICE},
        {u"Word Navigation Test"_s, LessonTypeName::WORD_NAVIGATION_TEST},
        {u"Word Practice"_s, LessonTypeName::WORD_PRACTICE},
        {u"Word Practice Reinforcement"_s, LessonTypeName::WORD_PRACTICE_REINFORCEMENT},
        {u"Word Test"_s, LessonTypeName::WORD_TEST},
        {u"Word Practice with Steps"_s, LessonTypeName::WORD_PRACTICE_WITH_STEPS},
    };
    return values;
}

const EnumValues<DifficultyTypeName>& difficultyTypeNameValues()
{
    // Each value has exactly one text here, so reverse() holds a text for all six values.
    static const EnumValues<DifficultyTypeName> values{
        {u"Audio"_s, DifficultyTypeName::AUDIO},
        {u"Character Falling"_s, DifficultyTypeName::CHARACTER_FALLING},
        {u"Character Input"_s, DifficultyTypeName::CHARACTER_INPUT},
        {u"Text"_s, DifficultyTypeName::TEXT},
        {u"Word Input"_s, DifficultyTypeName::WORD_INPUT},
        {u"Word Puzzle"_s, DifficultyTypeName::WORD_PUZZLE},
    };
    return values;
}

const EnumValues<DifficultyTypeName>& walkThroughLessonTypeValues()
{
    // Built by an immediately invoked lambda so the derived entries are computed inside the
    // static's one-time initialisation.
    static const EnumValues<DifficultyTypeName> values = [] {
        // The texts are the difficulty types' own, so the two maps cannot drift apart.
        const std::map<DifficultyTypeName, QString>& texts = difficultyTypeNameValues().reverse();
        const auto entry = [&](DifficultyTypeName kind) {
            // at throws std::out_of_range for a kind without a text; each of the four kinds used
            // below has one in the difficulty table.
            return std::pair<const QString, DifficultyTypeName>(texts.at(kind), kind);
        };
        // AUDIO and TEXT are left out, so find returns none for "Audio" or "Text" here although
        // the difficulty table knows them.
        return EnumValues<DifficultyTypeName>{
            entry(DifficultyTypeName::CHARACTER_FALLING), entry(DifficultyTypeName::CHARACTER_INPUT),
            entry(DifficultyTypeName::WORD_INPUT), entry(DifficultyTypeName::WORD_PUZZLE)};
    }();
    return values;
}

const EnumValues<CharacterTypeName>& characterTypeNameValues()
{
    // Shares several texts with the lesson-type table, such as "Character" and "Number"; each
    // table is looked up on its own, so they do not clash.
    static const EnumValues<CharacterTypeName> values{
        {u"Character"_s, CharacterTypeName::CHARACTER},
        {u"Dependent Vowel"_s, CharacterTypeName::DEPENDENT_VOWEL},
        {u"Independent Vowel"_s, CharacterTypeName::INDEPENDENT_VOWEL},
        {u"Non Character"_s, CharacterTypeName::NON_CHARACTER},
        {u"Number"_s, CharacterTypeName::NUMBER},
        {u"Punctuation"_s, CharacterTypeName::PUNCTUATION},
    };
    return values;
}

const EnumValues<Finger>& fingerValues()
{
    static const EnumValues<Finger> values{
        {u""_s, Finger::EMPTY},
        {u"Index"_s, Finger::INDEX},
        {u"Little"_s, Finger::LITTLE},
        {u"Middle"_s, Finger::MIDDLE},
        {u"Ring"_s, Finger::RING},
    };
    return values;
}

const EnumValues<Hand>& handValues()
{
    static const EnumValues<Hand> values{
        {u""_s, Hand::EMPTY},
        {u"Left"_s, Hand::LEFT},
        {u"Right"_s, Hand::RIGHT},
    };
    return values;
}

const EnumValues<DubiousInstructionTypeName>& dubiousInstructionTypeNameValues()
{
    static const EnumValues<DubiousInstructionTypeName> values{
        {u"Character Practice"_s, DubiousInstructionTypeName::CHARACTER_PRACTICE},
        {u"Key Acquaintance"_s, DubiousInstructionTypeName::KEY_ACQUAINTANCE},
    };
    return values;
}

const EnumValues<ReinforcementTypeName>& reinforcementTypeNameValues()
{
    // With two entries, any other reinforcement text, an empty one included, gives none.
    static const EnumValues<ReinforcementTypeName> values{
        {u"Initial"_s, ReinforcementTypeName::INITIAL},
        {u"Last"_s, ReinforcementTypeName::LAST},
    };
    return values;
}

const EnumValues<InfoQuitting>& infoQuittingValues()
{
    static const EnumValues<InfoQuitting> values{
        {u""_s, InfoQuitting::EMPTY},
        {u" "_s, InfoQuitting::INFO_QUITTING},
    };
    return values;
}

const EnumValues<InstructionAudio>& instructionAudioValues()
{
    // Keys are file names as the server sends them, extension included.
    static const EnumValues<InstructionAudio> values{
        {u"antmeekbar.mp3"_s, InstructionAudio::ANTMEEKBAR_MP3},
        {u"fir_ek_bar.mp3"_s, InstructionAudio::FIR_EK_BAR_MP3},
    };
    return values;
}

const EnumValues<Instruction>& instructionValues()
{
    // Keys are the Devanagari texts themselves, and find compares them character for character.
    static const EnumValues<Instruction> values{
        {u"और अंत में एक बार"_s, Instruction::EMPTY},
        {u"फिर एक बार"_s, Instruction::INSTRUCTION},
    };
    return values;
}

const EnumValues<TypingFeedbackSupplement>& typingFeedbackSupplementValues()
{
    // Keys contain carriage-return line feeds, a mix of typographic and plain quotes, and leading
    // blanks. Because find is exact, each key must match the server's text character for
    // character, and reverse gives the text back unchanged.
    static const EnumValues<TypingFeedbackSupplement> values{
        {u""_s, TypingFeedbackSupplement::EMPTY},
        {u"\r\n"_s, TypingFeedbackSupplement::FLUFFY},
        {u"'H’ ‘प’ ‘पतंग का’"_s, TypingFeedbackSupplement::H},
        {u"\"i' 'ग 'गणेशजी का'\""_s, TypingFeedbackSupplement::I},
        {u"‘J’ ‘र' 'रथ का'"_s, TypingFeedbackSupplement::J},
        {u"'K' 'क' 'कबूतर का'"_s, TypingFeedbackSupplement::K},
        {u"'L' 'त' 'तबले का'"_s, TypingFeedbackSupplement::L},
        {u" left bracket 'ड' 'डमरु का"_s, TypingFeedbackSupplement::LEFT_BRACKET},
        {u"‘सिंगल कोट’ ‘ट’ 'टमाटर का'"_s, TypingFeedbackSupplement::PURPLE},
        {u"\"ज' 'जल का'\r\n'ज' व्यंजन है।\""_s, TypingFeedbackSupplement::STICKY},
        {u"\"द' 'दरवाजे का'\r\n'द' व्यंजन है।\""_s, TypingFeedbackSupplement::TENTACLED},
        {u"‘;’ 'च' 'चरखे का'"_s, TypingFeedbackSupplement::TYPING_FEEDBACK_SUPPLEMENT},
        {u"\"‘u’ ‘ह’ ‘ह हल का'\""_s, TypingFeedbackSupplement::U},
        {u"\"y' 'ब' 'बकरी का ब\""_s, TypingFeedbackSupplement::Y},
    };
    return values;
}

}  // namespace tavrinex
