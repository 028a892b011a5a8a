#pragma once

#include "core/util/force_update/force_update_info.h"
#include "platform/outcome.h"

#include <functional>

namespace tavrinex {

// The server's version check: the version this platform requires and whether it forces it.
// The completion runs once on the UI thread; a failed check hands it the error.
class ForceUpdateSource {
public:
    virtual ~ForceUpdateSource() = default;
    virtual void fetchForceUpdateInfo(std::function<void(Outcome<ForceUpdateInfo>)> completion) = 0;
};

}  // namespace tavrinex
