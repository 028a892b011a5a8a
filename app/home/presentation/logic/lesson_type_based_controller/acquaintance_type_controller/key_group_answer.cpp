/*
 * Orders the checks so that a missing group outranks everything, a foreign key beeps even while
 * exploring, and exploration never counts presses.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_group_answer.h"

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_groups.h"

namespace tavrinex::key_acquaintance {

KeyGroupAnswer answerKey(KeyGroupProgress& progress, const QString& groupName, const QString& keyCode)
{
    if (!progress.hasGroup())
        return KeyGroupAnswer::ignored;
    if (!progress.accepts(keyCode))
        return KeyGroupAnswer::beep;
    if (groupName == allKeysGroup)
        return KeyGroupAnswer::named;
    // For group {A, B}: A gives named, A again gives named, B gives complete, and any accepted key
    // after that gives complete again.
    return progress.press(keyCode) ? KeyGroupAnswer::complete : KeyGroupAnswer::named;
}

}  // namespace tavrinex::key_acquaintance
