#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_group_progress.h"

namespace tavrinex::key_acquaintance {

// What key acquaintance does with one judged key.
enum class KeyGroupAnswer {
    ignored,   // the sub-task names no group: no sound at all
    named,     // a key of the group (or any named key while exploring): shown and named
    beep,      // a key outside the group
    complete,  // named, and now every key of the group has been pressed: the praise follows
};

// Judges keyCode for the sub-task whose expected input is groupName, counting it in progress.
// Open exploration names or beeps and is never complete.
KeyGroupAnswer answerKey(KeyGroupProgress& progress, const QString& groupName, const QString& keyCode);

}  // namespace tavrinex::key_acquaintance
