#pragma once

#include "core/util/routing/screen_context.h"

#include <QWidget>

#include <memory>

namespace tavrinex {

// The text-box practice screens: the text-box lesson screen around each type's controller.
std::unique_ptr<QWidget> characterEditingPracticeScreen(ScreenContext& context);
std::unique_ptr<QWidget> characterNavigationPracticeScreen(ScreenContext& context);
std::unique_ptr<QWidget> lineNavigationPracticeScreen(ScreenContext& context);
std::unique_ptr<QWidget> wordEditingPracticeScreen(ScreenContext& context);
std::unique_ptr<QWidget> wordNavigationPracticeScreen(ScreenContext& context);

}  // namespace tavrinex
