#pragma once

#include <QString>

namespace tavrinex {

// Whether a lesson after a test is open and, when not, the test to pass first.
struct TestUnlock {
    bool completed = false;
    // The server id of the test to pass next; empty when completed.
    QString lastTest;
    bool operator==(const TestUnlock&) const = default;
};

}  // namespace tavrinex
