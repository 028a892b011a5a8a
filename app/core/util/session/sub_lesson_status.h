#pragma once

namespace tavrinex {

// The result of one answered test item: accuracy 100 for a right answer and 0 for a wrong one,
// speed in words per minute.
struct SubLessonStatus {
    double accuracy = 0.0;
    int speed = 0;

    bool operator==(const SubLessonStatus&) const = default;
};

}  // namespace tavrinex
