#include "platform/profile_lock.h"

#include "platform/diagnostic_log.h"

namespace tavrinex {

ProfileLock::ProfileLock(const QString& supportFolder) : file_(supportFolder + QStringLiteral("/Tavrinex.lock"))
{
    // Only a lock whose program has ended is stale, however long a learner keeps the program open.
    file_.setStaleLockTime(0);
    if (file_.tryLock(0))
        return;
    if (file_.error() == QLockFile::LockFailedError) {
        heldElsewhere_ = true;
        return;
    }
    logDeveloper(QStringLiteral("The profile lock %1 cannot be made").arg(file_.fileName()));
}

ProfileLock::~ProfileLock() = default;

}  // namespace tavrinex
