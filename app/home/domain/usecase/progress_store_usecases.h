#pragma once

#include "home/domain/usecase/repository_usecase.h"

#include <functional>
#include <optional>
#include <variant>

namespace tavrinex {

// The local progress store: where a lesson resumes, saving progress, test locking.

class FetchLessonProgressUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchLessonProgressFromDB> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class SaveUserProgressInDbUsecase final : public RepositoryUsecase<&HomeRepositoryBase::saveUserProgressOnLocalDb> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// The server's progress records as the progress pulls store them.
class SaveServerProgressInDbUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::saveServerProgressOnLocalDb> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Before a learner's list loads: progress another user left behind is deleted.
class ClaimLocalProgressUsecase final : public RepositoryUsecase<&HomeRepositoryBase::claimLocalProgress> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class GetLastTestCompletedForLessonLockingUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::getLastTestCompletedForLessonLocking> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class GetLastTestCompletedUsecase final : public RepositoryUsecase<&HomeRepositoryBase::checkLastTestCompleted> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// The newest progress row of the stored course (none when it has none), or the server's
// current progress records: which one depends on where it was asked.
using CurrentSublessonProgress = std::variant<std::optional<UserProgressTableData>, APIResponse>;

class FetchCurrentSublessonProgressUsecase final {
public:
    explicit FetchCurrentSublessonProgressUsecase(HomeRepositoryBase& repository) : repository_(repository) {}

    // From local, the row is read at once and handed to the completion before `call` returns.
    void call(bool fromLocal, HomeRepositoryBase::Completion<CurrentSublessonProgress> completion)
    {
        if (fromLocal) {
            completion(CurrentSublessonProgress(repository_.fetchCurrentSublessonProgressFromLocalDB()));
            return;
        }
        repository_.fetchCurrentSublessonProgressFromServer(
            [completion = std::move(completion)](const Outcome<APIResponse>& outcome) {
                completion(outcome.hasValue() ? Outcome<CurrentSublessonProgress>(outcome.value())
                                              : Outcome<CurrentSublessonProgress>::failure(outcome.error()));
            });
    }

private:
    HomeRepositoryBase& repository_;
};

}  // namespace tavrinex
