#pragma once

#include "core/util/routing/screen_context.h"

#include <QWidget>

#include <memory>

namespace tavrinex {

// The text-box practice screens beyond word practice, each around its type's controller.
std::unique_ptr<QWidget> openWordPracticeWithStepsScreen(ScreenContext& context);
std::unique_ptr<QWidget> openSentencePracticeScreen(ScreenContext& context);
std::unique_ptr<QWidget> openWordPracticeReinforcementScreen(ScreenContext& context);

}  // namespace tavrinex
