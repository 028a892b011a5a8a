#pragma once

#include "platform/unwritable_storage_error.h"
#include "support/event_loop_wait.h"
#include "support/virtual_scheduler.h"

#include <functional>

namespace tavrinex::testing {

// Runs the event loop and the tasks due on virtual time until one of them raises the storage
// failure, as the host would receive it (true), or until `otherEnd` holds (false).
inline bool storageFailureRaised(VirtualScheduler& scheduler, const std::function<bool()>& otherEnd)
{
    bool raised = false;
    waitUntil([&] {
        try {
            scheduler.runPending();
        } catch (const UnwritableStorageError&) {
            raised = true;
        }
        return raised || otherEnd();
    });
    return raised;
}

}  // namespace tavrinex::testing
