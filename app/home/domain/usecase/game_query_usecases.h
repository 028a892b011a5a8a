/*
 * One use case per game query on HomeRepositoryBase, each returning the repository's rows for one
 * parent id as a vector.
 */
#pragma once

#include "home/domain/usecase/repository_usecase.h"

namespace tavrinex {

// A lesson's games, their difficulty types, levels, steps and instructions.

class FetchGameDetailsUseCase final : public RepositoryUsecase<&HomeRepositoryBase::fetchGamesDetails> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// call(gameId) returns that game's difficulty types, and the levels and instructions queries take
// the same id.
class FetchGameDifficultyDetailsUseCase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchGameDifficultyDetails> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchGameLevelDetailsUseCase final : public RepositoryUsecase<&HomeRepositoryBase::fetchGameLevelData> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Takes a level id, one step below the game-id queries around it.
class FetchGameLevelStepsDetailsUseCase final : public RepositoryUsecase<&HomeRepositoryBase::fetchGameLevelStepsById> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class FetchGameInstructionsDetailsUseCase final
    : public RepositoryUsecase<&HomeRepositoryBase::fetchGameInstructionsById> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

}  // namespace tavrinex
