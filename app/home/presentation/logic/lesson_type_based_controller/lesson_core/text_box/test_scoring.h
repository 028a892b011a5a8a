#pragma once

#include "core/util/session/sub_lesson_status.h"

#include <chrono>
#include <vector>

namespace tavrinex {

// Words per minute of an answer `length` UTF-16 units long given `elapsed` after the previous
// one: five units a word, whole seconds, (length / 5) / (seconds / 60) in doubles, truncated.
// Less than a whole second (or a negative time) gives 0.
int answerSpeed(long long length, std::chrono::nanoseconds elapsed);

// The sub-lesson's means, unrounded; an empty list gives 0.
double meanAccuracy(const std::vector<SubLessonStatus>& answers);
double meanSpeed(const std::vector<SubLessonStatus>& answers);

}  // namespace tavrinex
