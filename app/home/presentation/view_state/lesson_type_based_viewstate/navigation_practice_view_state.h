#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

#include <QStringList>

namespace tavrinex {

// Navigation practice's own fields: which of the three menu boxes is highlighted (0: no boxes
// shown) and their labels.
struct NavigationPracticeExtra {
    int highlightedBox = 1;
    QStringList boxLabels{QStringLiteral("Lesson 1"), QStringLiteral("Lesson 2"), QStringLiteral("Lesson 3")};
};

using NavigationPracticeViewState = LessonViewState<NavigationPracticeExtra>;

}  // namespace tavrinex
