/*
 * Returns every lesson session static to its initial value by expanding the list in
 * lesson_session_state.h.
 */
#include "core/util/session/constant.h"

namespace tavrinex {

void Constants::resetLessonSession()
{
// Each entry expands to an assignment, for example `currentSubLessonIndex = int {0};`.
#define TAVRINEX_RESET_SESSION_STATIC(type, name, initial) name = type initial;
    TAVRINEX_LESSON_SESSION_STATE(TAVRINEX_RESET_SESSION_STATIC)
#undef TAVRINEX_RESET_SESSION_STATIC
}

}  // namespace tavrinex
