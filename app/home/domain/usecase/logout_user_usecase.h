#pragma once

#include "home/data/datasource/remote_datasource.h"

namespace tavrinex {

// Logs the learner out on the server (uploading the course's progress first).
class LogoutUserUsecase {
public:
    explicit LogoutUserUsecase(HomeRemoteDatasource& datasource) : datasource_(datasource) {}

    void call(HomeRemoteDatasource::ResponseCompletion completion) { datasource_.logoutUser(std::move(completion)); }

private:
    HomeRemoteDatasource& datasource_;
};

}  // namespace tavrinex
