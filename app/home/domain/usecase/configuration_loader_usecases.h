/*
 * Names one use case for each of the eleven configuration loaders on HomeRepositoryBase. Each
 * call() forwards its arguments unchanged and returns what the repository returns. Every loader
 * takes the course language except the sound configuration loader. Nine of the eleven return
 * nothing and leave their result in the session state.
 */
#pragma once

#include "home/domain/usecase/repository_usecase.h"

namespace tavrinex {

// Loaders of a course's configuration into this thread's lesson session state.

class FetchAppStartingTuneUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchAppStartingTune> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchSideAudioUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchSideAudioFromDatabase> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Its call() takes no arguments, unlike every other loader in this group.
class FetchSoundConfigurationTableDataUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchSoundConfigurationTableData> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Binds the local-db character loader, and call(courseLanguage) gives nothing back.
class FetchCharactersObjectsFromDatabaseUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchCharacterObjectFromLocalDb> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchExpectedInputTypeUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchExpectedInputTypeWithItsId> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchFeedbackMsgAndReinforcementDataUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchFeedbackMessageAndReinforcementData> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchDubiousKeyDataUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchDubiousKeyDataFromLocalDb> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchEvaluationDataUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchEvaluationData> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchIdleScenarioDataUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchIdleScenarioData> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchAudioFromDatabaseUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchAudioFromDatabase> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// call() returns the repository's bool, and it is the only loader here besides the starting tune
// that has a result.
class FetchListOfLessonTypeObjectUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchListOfLessonTypeObject> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

}  // namespace tavrinex
