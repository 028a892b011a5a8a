#pragma once

#include "core/util/force_update/force_update_source.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/splash_sources.h"

namespace tavrinex {

class Scheduler;

// What start-up reads from the server and the database: the version check, the course's
// start tune and side sounds, and the server logout, through their use cases over the UI
// thread's database object.
class ApplicationSources final : public ForceUpdateSource, public StartTuneSource, public SideAudioSource,
                                 public SessionEnder {
public:
    explicit ApplicationSources(Scheduler& scheduler);

    void fetchForceUpdateInfo(std::function<void(Outcome<ForceUpdateInfo>)> completion) override;
    QString fetchAppStartingTune(const QString& courseLanguage) override;
    void fetchSideAudio(const QString& courseLanguage) override;
    void logoutUser(std::function<void()> done) override;

private:
    HomeRepository repository_;
};

}  // namespace tavrinex
