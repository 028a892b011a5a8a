/*
 * Holds the fixed table of courses and answers lookups by code. courseCatalogue hands out the
 * whole table as a span over static storage, so the span and the pointers that findCourse returns
 * stay valid for the life of the program. findCourse lower-cases both sides and walks the table in
 * order, returning the first match. The table is constexpr, and its texts are views of string
 * literals, so building it at start-up costs nothing.
 */
#include "core/util/content/course_catalogue.h"

#include <QString>

#include <array>

namespace tavrinex {
namespace {

// Shared by MR and EN_MR, whose instructions are given in Marathi.
constexpr QStringView marathiPressEnter = u"पुढे जाण्यासाठी एंटर की दाबुया";
// Shared by HI and EN_HI, whose instructions are given in Hindi.
constexpr QStringView hindiPressEnter = u"आगे जाने के लिए एंटर की दबाईये";

// Marathi is spoken with the Hindi voice. EN_KN keeps its Kannada voice where English is asked
// for, yet spells typed letters in English.
constexpr std::array courses{
    Course{.code = u"MR",
           .contentFolder = u"marathi",
           .choiceName = u"Marathi",
           .displayName = u"Marathi",
           .instructionSpeech = u"hi-IN",
           .englishSpeech = u"hi-IN",
           .spellingSpeech = u"hi-IN",
           .pressEnterText = marathiPressEnter,
           .layout = CourseLayout::inscript},
    Course{.code = u"HI",
           .contentFolder = u"hindi",
           .choiceName = u"Hindi",
           .displayName = u"Hindi",
           .instructionSpeech = u"hi-IN",
           .englishSpeech = u"hi-IN",
           .spellingSpeech = u"hi-IN",
           .pressEnterText = hindiPressEnter,
           .layout = CourseLayout::inscript},
    Course{.code = u"EN_MR",
           .contentFolder = u"english_typing_marathi_instructions",
           .choiceName = u"English_Typing_Marathi_Instructions",
           .displayName = u"English Typing Marathi Instructions",
           .instructionSpeech = u"hi-IN",
           .englishSpeech = u"en-US",
           .spellingSpeech = u"en-US",
           .pressEnterText = marathiPressEnter,
           .layout = CourseLayout::english},
    Course{.code = u"EN",
           .contentFolder = u"english",
           .choiceName = {},
           .displayName = {},
           .instructionSpeech = u"en-US",
           .englishSpeech = u"en-US",
           .spellingSpeech = u"en-US",
           .pressEnterText = u"Please press enter to continue",
           .layout = CourseLayout::english},
    Course{.code = u"DE",
           .contentFolder = u"german",
           .choiceName = {},
           .displayName = {},
           .instructionSpeech = u"de-DE",
           .englishSpeech = u"de-DE",
           .spellingSpeech = u"de-DE",
           .pressEnterText = u"Bitte drücke die Eingabetaste, um fortzufahren",
           .layout = CourseLayout::german},
    Course{.code = u"EN_HI",
           .contentFolder = u"english_typing_hindi_instructions",
           .choiceName = u"English_Typing_Hindi_Instructions",
           .displayName = u"English Typing Hindi Instructions",
           .instructionSpeech = u"hi-IN",
           .englishSpeech = u"en-US",
           .spellingSpeech = u"en-US",
           .pressEnterText = hindiPressEnter,
           .layout = CourseLayout::english},
    Course{.code = u"EN_KN",
           .contentFolder = u"english_typing_kannada_instructions",
           .choiceName = {},
           .displayName = {},
           .instructionSpeech = u"kn-IN",
           .englishSpeech = u"kn-IN",
           .spellingSpeech = u"en-US",
           .pressEnterText = u"ಮುಂದುವರಿಯಲು ದಯವಿಟ್ಟು ಎಂಟರ್ ಒತ್ತಿರಿ.",
           .layout = CourseLayout::english},
};

}  // namespace

// The span looks straight at the static array. EN, DE and EN_KN have empty choice and display
// names, so a reader walking the span must allow for empty texts.
std::span<const Course> courseCatalogue() { return courses; }

const Course* findCourse(QStringView code)
{
    // Each lookup makes lower-case copies of the key and of every code it passes; with seven
    // entries the scan stays short.
    const QString lowerCase = code.toString().toLower();
    // Example: "en_hi" matches the sixth entry, EN_HI. "EN_HI " with a trailing blank matches no
    // entry, because the key is not trimmed.
    for (const Course& course : courses)
        if (lowerCase == course.code.toString().toLower())
            return &course;
    // An empty code, or one with blanks around it, ends here.
    return nullptr;
}

}  // namespace tavrinex
