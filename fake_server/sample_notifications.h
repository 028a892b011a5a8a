#pragma once

#include "fake_server.h"

namespace tavrinex::fake {

// The learner's notifications: twelve, newest first, ten a page. The newest is about support
// request 5 (the sample request); the others stand alone, their "resource_id" absent, null or
// 0. Marking one read sets its "is_read" (404 for an unknown id). A reset brings back the
// start, all unread.
void addSampleNotificationRoutes(FakeServer& server);

}  // namespace tavrinex::fake
