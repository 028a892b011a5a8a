#pragma once

#include "fake_server.h"
#include "sample_account.h"

namespace tavrinex::fake {

// The progress the fake server keeps, per learner (the one signed in) and course (the "Locale"
// header): every sub-lesson's progress it is sent is an attempt at its lesson, a record sent
// again unchanged only once. The listing has one row per lesson, the
// lesson of the newest attempt first, with the newest attempt's status and time and the count
// of attempts, ten a page (the whole list without "page_no"); "user_progress_trackings/<lesson
// id>" lists one lesson's attempts, newest first. The sample account starts with one row for
// every course ("Home row") and eleven earlier lessons of the "EN_MR" course, so that course's
// list has two pages; any other learner starts with none. A reset brings back the start.
void addSampleProgressRoutes(FakeServer& server, const std::string& courseFolder, SignedInLearner signedIn);

}  // namespace tavrinex::fake
