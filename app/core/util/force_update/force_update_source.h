#pragma once

#include "home/data/model/force_update_model.h"
#include "platform/outcome.h"

#include <functional>

namespace tavrinex {

// The server's version check: the version this platform requires and whether it forces it.
// The completion runs once on the UI thread; a failed check hands it the error.
class ForceUpdateSource {
public:
    virtual ~ForceUpdateSource() = default;
    virtual void fetchForceUpdateInfo(std::function<void(Outcome<ForceUpdateModel>)> completion) = 0;
};

}  // namespace tavrinex
