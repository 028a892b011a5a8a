#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

#include <QString>

namespace tavrinex {

// Character practice's own fields: the opening message of a reinforcement run, shown above the
// instructions by the record that starts the run only.
struct CharacterPracticeExtra {
    bool showReinforcementText = false;
    QString reinforcementText;
};

using CharacterPracticeViewState = LessonViewState<CharacterPracticeExtra>;

}  // namespace tavrinex
