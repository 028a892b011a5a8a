#pragma once

namespace tavrinex {

// Hands the memory the heap holds free back to the system. After a large operation (a content
// sync) glibc keeps the freed pages of every thread's heap as the process's own; elsewhere this
// does nothing.
void releaseFreedMemory();

}  // namespace tavrinex
