#pragma once

#include "application_end_to_end.h"

#include <QByteArray>

namespace tavrinex::testing {

// A lesson driven end to end: virtual time runs on while every utterance and sound ends as it
// comes, so the lesson's steps follow each other as they would for a learner.
class LessonEndToEndTest : public ApplicationEndToEndTest {
protected:
    void tap(std::uint64_t key)
    {
        keyboard.tap(key);
        runFor(10000);
    }
};

}  // namespace tavrinex::testing
