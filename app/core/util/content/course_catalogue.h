#pragma once

#include <QStringView>

#include <span>

namespace tavrinex {

// The keyboard layout a course's lessons are typed on.
enum class CourseLayout { inscript, english, german };

// One course and what the application knows about it. An empty text is a fact the course does
// not have; each reader answers its own default then.
struct Course {
    // Upper case, as stored and as the content archive names it: "EN_MR".
    QStringView code;
    // The language folder inside the extracted content: "english_typing_marathi_instructions".
    QStringView contentFolder;
    // The course's entry in the course-language choice: "English_Typing_Marathi_Instructions".
    // Lower-cased, it is the language folder of the game audio; empty for a course the choice
    // does not offer.
    QStringView choiceName;
    // The name shown for the course: "English Typing Marathi Instructions".
    QStringView displayName;
    // The voice of the instructions, and the one asked for where English is to be spoken.
    QStringView instructionSpeech;
    QStringView englishSpeech;
    // The voice that spells typed text: the typed letters' language, not the instructions'.
    QStringView spellingSpeech;
    // Spoken when the press-Enter recording cannot be played.
    QStringView pressEnterText;
    CourseLayout layout;
};

// Every course, in the order the value lists show them.
std::span<const Course> courseCatalogue();

// The course of a code, compared in lower case and not trimmed ("En_Mr" finds EN_MR, "MR "
// finds none); none for a code the catalogue does not hold.
const Course* findCourse(QStringView code);

}  // namespace tavrinex
