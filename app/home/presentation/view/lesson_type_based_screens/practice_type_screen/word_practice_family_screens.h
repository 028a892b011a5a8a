#pragma once

#include "core/util/routing/screen_context.h"

#include <QWidget>

#include <memory>

namespace tavrinex {

// Word practice's family beyond word practice itself: each screen around its type's controller.
std::unique_ptr<QWidget> openWordPracticeWithStepsScreen(ScreenContext& context);
std::unique_ptr<QWidget> openSentencePracticeScreen(ScreenContext& context);
std::unique_ptr<QWidget> openWordPracticeReinforcementScreen(ScreenContext& context);

}  // namespace tavrinex
