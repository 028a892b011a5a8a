#pragma once

#include "home/data/model/final_user_details_model.h"

namespace tavrinex {

// The signed-in learner's record as the preferences hold it ("user_object").
struct StoredUserDetails {
    enum class Status { missing, unreadable, read };

    Status status = Status::missing;
    // Empty unless read.
    FinalUserDetailsModel user;
};

// Reads the stored user object; a record that cannot be decoded is logged and reads as unreadable.
StoredUserDetails readStoredUserDetails();

}  // namespace tavrinex
