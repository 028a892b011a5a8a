#pragma once

#include "core/util/force_update_source.h"
#include "home/presentation/logic/splash_sources.h"

namespace tavrinex {

// What start-up reads from the server and the database. The version check, the course's
// sounds and the server logout are not part of the application yet: until they are, the
// version check fails (so no update dialog appears), a course has no start tune or side
// sounds, and logging out ends only the local session.
class ApplicationSources final : public ForceUpdateSource, public StartTuneSource, public SideAudioSource,
                                 public SessionEnder {
public:
    void fetchForceUpdateInfo(std::function<void(Outcome<ForceUpdateModel>)> completion) override;
    QString fetchAppStartingTune(const QString& courseLanguage) override;
    void fetchSideAudio(const QString& courseLanguage) override;
    void logoutUser(std::function<void()> done) override;
};

}  // namespace tavrinex
