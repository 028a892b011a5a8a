#pragma once

#include "platform/listener_list.h"

namespace tavrinex {

struct ScreenContext;

// Installs home's implementations of what core asks of home: the stored course language, the
// session of the shared HTTP client, the learner's progress, the lesson flow's queries and the
// display-theme dialog. The application calls it at start and the test programs before their
// tests, on the UI thread; it installs once per process, later calls do nothing.
void registerHomeServices();

// Puts home's screens behind the builders core opens them through (the login screen of
// SessionScreens), built in this screen context, until the registration ends; then the
// stand-ins return.
[[nodiscard]] Subscription registerHomeScreens(ScreenContext& context);

}  // namespace tavrinex
