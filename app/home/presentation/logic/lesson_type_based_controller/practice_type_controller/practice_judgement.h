#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_skeleton.h"

#include <QString>

namespace tavrinex {

// The practice types' verdicts on the box against the shown sub-task's expected input. With no
// sub-task shown nothing is judged and the keyboard is left free (Judgement::handled).
Judgement judgeWordAnswer(const LessonRecord& record, const QString& box, const QString& pressedKeyCode);
// The expected input trimmed against the box as it stands, nothing else: no key tables.
Judgement judgeExactText(const LessonRecord& record, const QString& box);

}  // namespace tavrinex
