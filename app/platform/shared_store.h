#pragma once

#include <mutex>

namespace tavrinex {

// The process-wide instance of a store: the installed one, else the platform's, created on
// first use and deliberately never destroyed, so no thread or caller finds it gone during
// shutdown.
template <typename Store>
class SharedStore {
public:
    template <typename Create>
    Store& get(Create create)
    {
        std::lock_guard lock(mutex_);
        if (installed_)
            return *installed_;
        if (!platform_)
            platform_ = create();
        return *platform_;
    }

    void install(Store* store)
    {
        std::lock_guard lock(mutex_);
        installed_ = store;
    }

private:
    std::mutex mutex_;
    Store* installed_ = nullptr;
    Store* platform_ = nullptr;
};

}  // namespace tavrinex
