/*
 * Use cases over the local lesson tables, each forwarding to one HomeRepositoryBase query and
 * returning its rows. The lookups chain by id: lessons by category, sub-lessons by lesson id,
 * tasks by sub-lesson id and sub-tasks by task id.
 */
#pragma once

#include "home/domain/usecase/repository_usecase.h"

namespace tavrinex {

// Lessons, the user, key strokes and the configuration row from the local database.

class FetchUserByIdFromLocalUseCase final : public RepositoryUsecase<&HomeRepositoryBase::fetchUserDetails> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchKeyStrokesDataUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchKeyStrokesData> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Returns the repository's optional configuration row unchanged.
class FetchConfigDataUsecase final : public RepositoryUsecase<&HomeRepositoryBase::fetchConfigData> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchLessonDataFromLocalDbUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchLessonDataFromLocalDb> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Takes the course language and then the lesson id, both as QString.
class FetchSubLessonListUsecase final : public RepositoryUsecase<&HomeRepositoryBase::getSubLessonsDetailsById> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Help lessons are looked up by lesson type id instead of by lesson id.
class FetchSubLessonListOfHelpLessonUsecase final
    : public RepositoryUsecase<&HomeRepositoryBase::getSubLessonsDetailsOfHelpByLessonTypeId> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchListOfTaskUsecase final : public RepositoryUsecase<&HomeRepositoryBase::getListOfTaskFromLocalDb> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchListOfSubTaskUsecase final : public RepositoryUsecase<&HomeRepositoryBase::getListOfSubTaskFromLocalDb> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

}  // namespace tavrinex
