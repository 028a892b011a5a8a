#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

#include <QString>

#include <optional>

namespace tavrinex {

// Character without kana/matra practice's own fields: the expected input's font ("SpecialKey" or
// "all"; none hides the input, as during a success) and a reinforcement run's opening message.
struct CharacterWithoutKanaMatraPracticeExtra {
    std::optional<QString> fontFamily;
    bool showReinforcementText = false;
    QString reinforcementText;
};

using CharacterWithoutKanaMatraPracticeViewState = LessonViewState<CharacterWithoutKanaMatraPracticeExtra>;

}  // namespace tavrinex
