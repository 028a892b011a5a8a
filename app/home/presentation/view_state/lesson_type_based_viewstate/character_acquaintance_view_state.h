#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

#include <QString>

#include <optional>

namespace tavrinex {

// Character acquaintance's own fields: the picture of the expected key, put by the display step
// after each new sub-task.
struct CharacterAcquaintanceExtra {
    std::optional<QString> keyGlyph;
    // "SpecialKey", or "all" for a key drawn twice in the course's label fonts.
    std::optional<QString> fontFamily;
    bool isSpaceKey = false;
};

using CharacterAcquaintanceViewState = LessonViewState<CharacterAcquaintanceExtra>;

}  // namespace tavrinex
