/*
 * Use cases that write preferences: the session from the login answer, the course language and the
 * dubious key rows.
 */
#pragma once

#include "home/domain/usecase/repository_usecase.h"

namespace tavrinex {

// Preferences written for the screens.

class CreateSessionUsecase final : public RepositoryUsecase<&HomeRepositoryBase::createSession> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class ChangeCourseLanguageUseCase final : public RepositoryUsecase<&HomeRepositoryBase::changeCourseLanguage> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// call(backslashRow, deleteRow): the order matters because both are int64.
class SetDubiousKeysOnLocalUseCase final : public RepositoryUsecase<&HomeRepositoryBase::setDubiousKeys> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

}  // namespace tavrinex
