#include "core/util/dialogs/lesson_dialogs.h"

#include "core/util/session/constant.h"

namespace tavrinex {

void LessonDialogs::showTooManyAttempts(std::function<void(bool closedByLearner)> onResult)
{
    // Every implementation closes the same way, so the flag is released here once.
    openTooManyAttempts([onResult = std::move(onResult)](bool closedByLearner) {
        if (closedByLearner)
            Constants::evaluationInProgress = false;
        onResult(closedByLearner);
    });
}

}  // namespace tavrinex
