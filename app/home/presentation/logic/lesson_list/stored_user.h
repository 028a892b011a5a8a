#pragma once

#include "home/data/model/final_user_details_model.h"

namespace tavrinex {

// The signed-in learner as the preference "user_object" holds them. Throws AppError when no
// user is stored, and the decoding's error when the text cannot be read.
FinalUserDetailsModel storedSignedInUser();

// The stored learner for readers that go on without one: missing, unreadable (logged) or read.
struct StoredUserDetails {
    enum class Status { missing, unreadable, read };

    Status status = Status::missing;
    // Empty unless read.
    FinalUserDetailsModel user;
};
StoredUserDetails readStoredUserDetails();

}  // namespace tavrinex
