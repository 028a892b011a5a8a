#pragma once

#include <optional>

namespace tavrinex {

// Lets the lesson go on once a right/wrong picture closes: evaluation ends, and after a wrong
// answer the learner may type again. After a right answer, or when the answer was not judged,
// the keyboard stays blocked for the lesson controller to release.
void releaseLessonAfterFeedback(std::optional<bool> isRightAnswer);

}  // namespace tavrinex
