#pragma once

#include "core/util/routing/screen_context.h"

#include <QWidget>

#include <memory>

namespace tavrinex {

// The text-box tests' screens, each around its controller; the box widths are the types'.
std::unique_ptr<QWidget> characterTestScreen(ScreenContext& context);
std::unique_ptr<QWidget> wordTestScreen(ScreenContext& context);
std::unique_ptr<QWidget> characterEditingTestScreen(ScreenContext& context);
std::unique_ptr<QWidget> sentenceTestScreen(ScreenContext& context);
std::unique_ptr<QWidget> wordEditingTestScreen(ScreenContext& context);
std::unique_ptr<QWidget> lineEditingTestScreen(ScreenContext& context);
std::unique_ptr<QWidget> characterNavigationTestScreen(ScreenContext& context);
std::unique_ptr<QWidget> wordNavigationTestScreen(ScreenContext& context);
std::unique_ptr<QWidget> lineNavigationTestScreen(ScreenContext& context);

}  // namespace tavrinex
