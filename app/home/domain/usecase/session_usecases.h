/*
 * Use cases for login, logout, token refresh, sign-up, the user-name check, forgotten and changed
 * passwords, and profile edits. Each one forwards to one server call of HomeRepositoryBase.
 */
#pragma once

#include "home/domain/usecase/repository_usecase.h"

namespace tavrinex {

// Session and account calls to the server.

class LoginUserUsecase final : public RepositoryUsecase<&HomeRepositoryBase::loginUser> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class LogoutUserUsecase final : public RepositoryUsecase<&HomeRepositoryBase::logoutUser> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class RefreshTokenUsecase final : public RepositoryUsecase<&HomeRepositoryBase::refreshToken> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// call(details, userName, completion): the user name travels beside the details.
class SignupUserUsecase final : public RepositoryUsecase<&HomeRepositoryBase::signupUser> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// Takes the same arguments, in the same order, as sign-up.
class UserNameCheckUsercase final : public RepositoryUsecase<&HomeRepositoryBase::checkUserName> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class ForgotPasswordUsecase final : public RepositoryUsecase<&HomeRepositoryBase::sendEmailForForgotPassword> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

class ChangePasswordUsecase final : public RepositoryUsecase<&HomeRepositoryBase::changePassword> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

// The only call in this group whose completion carries a typed result instead of an APIResponse.
class EditUserOnServerUseCase final : public RepositoryUsecase<&HomeRepositoryBase::editUserOnServer> {
public:
    using RepositoryUsecase::RepositoryUsecase;
};

}  // namespace tavrinex
