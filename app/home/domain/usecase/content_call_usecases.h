/*
 * Use cases for the version check and the three course downloads, each forwarding to one server
 * call of HomeRepositoryBase.
 */
#pragma once

#include "home/domain/usecase/repository_usecase.h"

namespace tavrinex {

// The version check and the course content downloads.

class ForceUpdateUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchForceUpdateInfo> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchLessonDataFromServerUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchLessonListFromServer> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchOtherMasterDataUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchOtherMasterDataFromServer> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Its completion is a plain QString callback rather than an Outcome, unlike the other three here.
class DownloadMediaContentUsecase final : public RepositoryUsecase<&HomeRepositoryBase::downloadMediaContent> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

}  // namespace tavrinex
