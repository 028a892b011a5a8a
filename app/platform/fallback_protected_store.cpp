/*
 * Wraps the platform's protected store so that every read, write and remove goes to it first.
 * After the first call that throws ProtectedStoreUnavailable, the rest of the object's life uses
 * an in-memory hash instead. One mutex serialises every call, so the reachable flag and the hash
 * change together.
 */
#include "platform/fallback_protected_store.h"

#include "platform/diagnostic_log.h"

namespace tavrinex {

FallbackProtectedStore::FallbackProtectedStore(ProtectedStore& platformStore) : platformStore_(platformStore) {}

template <typename Call>
bool FallbackProtectedStore::tryPlatform(Call call)
{
    // Nothing here sets the flag back to true, so after one failure the platform is not asked
    // again and the warning is logged only once.
    if (!platformReachable_)
        return false;
    try {
        call();
        return true;
    } catch (const ProtectedStoreUnavailable& error) {
        platformReachable_ = false;
        logDeveloper(QStringLiteral("Warning: the protected store cannot be reached (%1). Secrets such as the "
                                    "sign-in token are kept in memory only until the program ends.")
                         .arg(error.message()));
        return false;
    }
}

std::optional<QString> FallbackProtectedStore::read(const QString& name)
{
    std::lock_guard lock(mutex_);
    std::optional<QString> value;
    // A read the platform answers is returned as it is, nullopt included, and the hash is not
    // consulted.
    if (tryPlatform([&] { value = platformStore_.read(name); }))
        return value;
    if (const auto found = memory_.constFind(name); found != memory_.constEnd())
        return *found;
    return std::nullopt;
}

void FallbackProtectedStore::write(const QString& name, const QString& value)
{
    std::lock_guard lock(mutex_);
    if (!tryPlatform([&] { platformStore_.write(name, value); }))
        memory_.insert(name, value);
}

void FallbackProtectedStore::remove(const QString& name)
{
    std::lock_guard lock(mutex_);
    // The memory copy goes first and unconditionally, so a secret written during an outage is
    // dropped even when the platform is still reachable.
    memory_.remove(name);
    tryPlatform([&] { platformStore_.remove(name); });
}

}  // namespace tavrinex
