#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace tavrinex {

// This desktop platform's entry of the version check.
struct ForceUpdateModel {
    QString version;
    bool forceUpdate = false;

    bool operator==(const ForceUpdateModel&) const = default;

    // Both members are required; throws AppError.
    static ForceUpdateModel fromJson(const nlohmann::ordered_json& entry);
};

}  // namespace tavrinex
