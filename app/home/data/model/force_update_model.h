#pragma once

#include "core/util/force_update/force_update_info.h"

#include <nlohmann/json.hpp>

namespace tavrinex {

// This desktop platform's entry of the version check, as the server sends it.
struct ForceUpdateModel : ForceUpdateInfo {
    using Entity = ForceUpdateInfo;

    // Both members are required; throws AppError.
    static ForceUpdateModel fromJson(const nlohmann::ordered_json& entry);
};

}  // namespace tavrinex
