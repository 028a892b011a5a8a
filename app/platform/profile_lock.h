#pragma once

#include <QLockFile>
#include <QString>

namespace tavrinex {

// One running program per profile: two programs on one support folder would each store the
// same data. Held from construction until destruction. A lock left by a program that ended
// without letting go (a crash, a kill) is taken over.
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
    QLockFile file_;
    bool heldElsewhere_ = false;
};

}  // namespace tavrinex
