#pragma once

namespace tavrinex {

// Whether a version check is running.
struct ForceUpdateState {
    bool isLoading = false;

    bool operator==(const ForceUpdateState&) const = default;
};

}  // namespace tavrinex
