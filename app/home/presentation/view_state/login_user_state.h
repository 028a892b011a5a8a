#pragma once

namespace tavrinex {

// Where a login attempt stands; every change is a new record.
struct LoginUserState {
    // An attempt has begun and has not succeeded.
    bool started = false;
    // The login request is running.
    bool busy = false;
    // The last attempt succeeded.
    bool loggedIn = false;

    bool operator==(const LoginUserState&) const = default;
};

}  // namespace tavrinex
