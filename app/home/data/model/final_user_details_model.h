#pragma once

#include "home/domain/entity/final_user_details_entity.h"

namespace tavrinex {

struct FinalUserDetailsModel : FinalUserDetailsEntity {
    // Throws AppError for a missing "topics" or a value of the wrong kind, FormatError for a
    // date text that cannot be parsed.
    static FinalUserDetailsModel fromJson(const nlohmann::ordered_json& user);
};

}  // namespace tavrinex
