#pragma once

#include "home/domain/usecase/repository_usecase.h"

namespace tavrinex {

// The content sync's background operations: wipe a course language, store its lessons and its
// configuration, extract its audio archive.

class WipeOldDataUsecase final : public RepositoryUsecase<&HomeRepositoryBase::wipeAllDataFromLocalDatabase> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class SaveLessonDataUsecase final : public RepositoryUsecase<&HomeRepositoryBase::saveLessonDataInLocalDb> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class SaveOtherMasterDataUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::saveOtherMasterDataInLocalDb> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class ExtractMediaUsecase final : public RepositoryUsecase<&HomeRepositoryBase::extractMediaContent> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

}  // namespace tavrinex
