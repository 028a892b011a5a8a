#pragma once

#include <QString>

namespace tavrinex {

// One running program per profile: two programs on one support folder would each store the
// same data. Held from construction until destruction. The lock is the operating system's lock
// on the file "Tavrinex.lock", which ends with the process that holds it, so only a running
// copy keeps another out: whatever a crash, a kill or a power cut left there (an empty or
// unreadable file, another machine's or an ended process's id, a folder of that name) is
// taken over.
class ProfileLock {
public:
    explicit ProfileLock(const QString& supportFolder);
    ~ProfileLock();

    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // Another running program holds this profile. A lock file that cannot be made at all (the
    // folder refuses it) is logged and counts as held by nobody, so it never keeps a learner out.
    bool heldByAnotherProgram() const { return heldElsewhere_; }

private:
    void take();

    QString path_;
#ifdef Q_OS_WIN
    void* handle_ = nullptr;
#else
    int descriptor_ = -1;
#endif
    bool heldElsewhere_ = false;
};

}  // namespace tavrinex
