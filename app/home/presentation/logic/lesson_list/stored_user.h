#pragma once

#include "home/data/model/final_user_details_model.h"

namespace tavrinex {

// The signed-in learner as the preference "user_object" holds them. Throws AppError when no
// user is stored, and the decoding's error when the text cannot be read.
FinalUserDetailsModel storedSignedInUser();

}  // namespace tavrinex
