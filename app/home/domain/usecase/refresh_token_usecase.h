#pragma once

#include "home/data/datasource/remote_datasource.h"

namespace tavrinex {

// Asks the server for a new access token for this device token.
class RefreshTokenUsecase {
public:
    explicit RefreshTokenUsecase(HomeRemoteDatasource& datasource) : datasource_(datasource) {}

    void call(const QString& deviceToken, HomeRemoteDatasource::ResponseCompletion completion)
    {
        datasource_.refreshToken(deviceToken, std::move(completion));
    }

private:
    HomeRemoteDatasource& datasource_;
};

}  // namespace tavrinex
