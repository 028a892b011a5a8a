#pragma once

#include "platform/navigator.h"

#include <functional>

namespace tavrinex {

// The lesson list's own dialogs: a message that takes the focus, above its buttons.

// "Please complete the previous test to continue.": "Not Now" closes it; "OKAY" runs onOkay
// and leaves it open beneath what that opens.
Route lockedLessonDialogRoute(Navigator& navigator, std::function<void()> onOkay);

// "No lessons available.": "OKAY" closes it with true; neither Escape nor a click does.
Route noLessonsDialogRoute(Navigator& navigator);

// A chosen course that did not arrive: the message and "OKAY", which closes it (Escape too).
Route courseNotDownloadedDialogRoute(Navigator& navigator);

// A course whose refresh did not end, opened as stored: says nothing is lost, and "OKAY" closes it
// (Escape too).
Route storedCourseKeptDialogRoute(Navigator& navigator);

}  // namespace tavrinex
