#pragma once

#include "core/util/keys/named_keys.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/feedback_failure.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_key_router.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/sub_lesson_tasks.h"

#include <QStringList>

#include <chrono>
#include <vector>

namespace tavrinex {

// What a lesson type sets apart from the skeleton, as plain data. The defaults are the
// character acquaintance lesson's.
struct LessonTypePolicy {
    // From a key-up to its judgement; the double-press keys wait longer.
    std::chrono::milliseconds evaluationDelay{100};
    std::chrono::milliseconds doublePressKeyDelay{2000};
    // Keys whose pending judgement does nothing when it comes.
    QStringList keysNeverJudged{named_keys::shiftF2, named_keys::controlLeft, named_keys::controlRight,
                                named_keys::f6, named_keys::f3};
    // A pressed character is spoken in English in the bilingual courses.
    bool englishVoice = true;
    FeedbackFailure feedbackFailure = FeedbackFailure::speakMessage;
    // When the next task follows a spoken success text, the instruction players are reported
    // completed first, so whatever waits on them goes on.
    bool markInstructionPlayersBeforeNextTask = true;
    // ... after a recorded success text as well.
    bool markInstructionPlayersAfterRecordedSuccess = false;
    // The move to the next step restarts the idle timer.
    bool restartIdleOnMove = true;
    // The lesson's last sub-lesson is saved at its end; a test's summary saves the lesson instead.
    bool savesLastSubLesson = true;
    // From the end of a sub-lesson to the keyboard's release.
    std::chrono::milliseconds keyboardReleaseAtEnd{0};
    // Shift+F2 skips the sub-lesson; a test cannot be skipped.
    bool skipsSubLesson = true;
    // A sub-lesson's success text and recording come before its end.
    bool subLessonSuccess = true;
    // Players beyond the eight every lesson has (beep, position, reinforcement).
    std::vector<LessonPlayer> extraPlayers;
    // How long a speech request waits for a newer one.
    std::chrono::milliseconds speechWait{50};
    // From the start of the instruction chain to the task instruction.
    std::chrono::milliseconds taskInstructionDelay{300};
    bool stopSubTaskPlayerFirst = false;
    // The task and sub-task players are stopped before the instruction chain starts.
    bool stopInstructionPlayersFirst = false;
    // The skeleton's command keys (F1, Shift+F2, F3, F6, a single F10); without them those keys
    // are answers like any other.
    bool commandKeys = true;
    ModifierRelease modifierRelease = ModifierRelease::skippedAfterShift;
    // The only keys that are answers; empty: every key.
    QStringList answerKeys;
    // A key whose catalogue row has no name and no recording says nothing; only a key without a
    // row says its label.
    bool characterLabelOnlyWithoutRow = false;
    // The task instruction asked for while no task is shown reports the task player completed,
    // so the sub-task instruction still follows.
    bool completeTaskPlayerWithoutTask = false;
    TaskWithoutSubTasks taskWithoutSubTasks = TaskWithoutSubTasks::failsTheLoad;
    // The lesson's last sub-lesson, answered to its end, is recorded as completed.
    bool lastSubLessonCompletes = true;
};

}  // namespace tavrinex
