#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

#include <QString>

#include <optional>

namespace tavrinex {

// Key acquaintance's own fields: the last accepted key, and whether the F10 help shows.
struct KeyAcquaintanceExtra {
    std::optional<QString> keyGlyph;
    // "SpecialKey", "Orientation_English" or "Orientation".
    std::optional<QString> fontFamily;
    bool showF10Text = false;
};

using KeyAcquaintanceViewState = LessonViewState<KeyAcquaintanceExtra>;

}  // namespace tavrinex
