/*
 * Tells a storage failure apart from other errors by rethrowing it; handing it on posts a task
 * that throws it again from the scheduler.
 */
#include "platform/unwritable_storage_error.h"

#include "platform/scheduler.h"

namespace tavrinex {

bool isStorageFailure(const std::exception_ptr& error)
{
    // Rethrowing a null exception_ptr is undefined, so null counts as no failure.
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const UnwritableStorageError&) {
        return true;
    } catch (...) {
        return false;
    }
}

bool handOnStorageFailure(const std::exception_ptr& error, Scheduler& scheduler)
{
    if (!isStorageFailure(error))
        return false;
    scheduler.post([error] { std::rethrow_exception(error); });
    return true;
}

}  // namespace tavrinex
