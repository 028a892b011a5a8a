#pragma once

#include "fake_server.h"

namespace tavrinex::fake {

// The support requests the fake server keeps: it starts with one pending request (id 5,
// "CR-5"), adds every request it is sent (newest first in the listing, ten a page), answers
// one request by id (404 for an unknown one) and marks a cancelled one "cancelled". A reset of
// the server brings back the starting request alone.
void addSampleComplaintRoutes(FakeServer& server);

}  // namespace tavrinex::fake
