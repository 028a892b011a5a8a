#pragma once

#include "home/domain/repo/home_repository_base.h"

#include <utility>

namespace tavrinex {

// What every use case is: one `call` that hands its arguments, in order, to one repository
// operation and gives back that operation's result, errors included. A use case is a class of
// its own deriving from RepositoryUsecase<&HomeRepositoryBase::operation>.
template <auto Operation>
class RepositoryUsecase;

template <typename Result, typename... Args, Result (HomeRepositoryBase::*Operation)(Args...)>
class RepositoryUsecase<Operation> {
public:
    explicit RepositoryUsecase(HomeRepositoryBase& repository) : repository_(repository) {}

    Result call(Args... args) { return (repository_.*Operation)(std::forward<Args>(args)...); }

private:
    HomeRepositoryBase& repository_;
};

}  // namespace tavrinex
