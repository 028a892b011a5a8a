#include "core/util/feedback_flags.h"

namespace tavrinex {

void releaseLessonAfterFeedback(std::optional<bool> isRightAnswer)
{
    // The lesson session state (keyboardBlocked, evaluationInProgress) is not part of the
    // application yet; its two flags are cleared here once it is.
    (void)isRightAnswer;
}

}  // namespace tavrinex
