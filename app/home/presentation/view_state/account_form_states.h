#pragma once

#include <QString>

namespace tavrinex {

// The busy records of the account forms; every change publishes a new record.

// A registration: (false, false) at rest and after success, (true, true) while it runs, (true,
// false) after a refusal.
struct SignupUserState {
    bool started = false;
    bool loading = false;
    bool operator==(const SignupUserState&) const = default;
};

// The user-name availability check: the server's suggestions joined with line breaks, empty
// while a check runs or when the name is free.
struct UserNameCheckState {
    bool checking = false;
    QString suggestions;
    bool operator==(const UserNameCheckState&) const = default;
};

struct ForgotPasswordState {
    bool busy = false;
    bool operator==(const ForgotPasswordState&) const = default;
};

// started stays true once a change has begun; busy while it runs.
struct ChangePasswordState {
    bool started = false;
    bool busy = false;
    bool operator==(const ChangePasswordState&) const = default;
};

// The edit-profile form's loading: nothing shown while initial, a spinner while loading.
struct FetchUserDetails {
    bool initial = true;
    bool loading = false;
    bool failed = false;
    bool operator==(const FetchUserDetails&) const = default;
};

// The profile update's dialog: open while dialogVisible, a spinner while loading; updated once
// the server took the change (the progress dialog's own name for it).
struct EditProfileState {
    bool dialogVisible = false;
    bool loading = false;
    bool updated = false;
    bool failed = false;
    bool operator==(const EditProfileState&) const = default;
};

}  // namespace tavrinex
