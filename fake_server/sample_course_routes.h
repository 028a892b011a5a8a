#pragma once

#include "fake_server.h"

#include <string>

namespace tavrinex::fake {

// The folder the sample course is served from: TAVRINEX_SAMPLE_COURSE_DIR when set, else the
// one the build fills. It holds one folder per course language code ("HI", "EN_MR") with
// "lessons.json", "other_master.json" and the archive "Tavrin-Data(<code>).zip"; the "HI"
// folder also holds the offline content package of the course.
std::string sampleCourseFolder();

// The offline content package the build makes of a sample course, in the course's folder.
std::string offlinePackageName(const std::string& course);

// The content routes over a sample course folder. The two documents and the archive address
// follow the "Locale" header (404 for a course the folder lacks); the address points at
// "/media/Tavrin-Data(<code>).zip" on the host the request named, which serves the archive
// without the API key, as a file store would.
void addSampleCourseRoutes(FakeServer& server, const std::string& folder);

}  // namespace tavrinex::fake
