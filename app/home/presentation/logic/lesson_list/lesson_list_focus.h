#pragma once

namespace tavrinex {

// Where the lesson list asks its screen to move the keyboard focus.
enum class LessonListFocus {
    searchField,
    courseLanguageBox,
    moreOptionsButton,
    // The current lesson's row, when the list shows it.
    currentLesson,
    // Off the notifications and More Options buttons, wherever it is on them.
    offHeaderButtons,
};

}  // namespace tavrinex
