#pragma once

#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/navigation_test_flow.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/word_navigation_test_view_state.h"

namespace tavrinex {

// The word navigation test: Control+Left says the word part before the cursor (moving it to
// the word's start) or the word at it, Control+Right the next word; any other key at the text's
// start or after a blank says the word there, Left and Right elsewhere the syllable at the
// cursor. Enter is right within one position of the expected one.
class WordNavigationTestController final : public NavigationTestFlow {
public:
    WordNavigationTestController(LessonServices& services, ScreenContext& screen,
                                 LessonSettings settings = courseLessonSettings());

private:
    bool navigationKey(const QString& keyCode) override;
    void keyUpDone() override;

    void speakPreviousWord();
    void speakNextWord();
    // The word speech at the cursor that ends each key-up the commands left going on.
    void speakAtCursor(const QString& keyCode);
};

}  // namespace tavrinex
