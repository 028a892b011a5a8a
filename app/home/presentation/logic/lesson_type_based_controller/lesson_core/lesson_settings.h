#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/character_voice.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/feedback_presenter.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/idle_reminder.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/instruction_chain.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"

namespace tavrinex {

// The content a lesson reads besides its tasks: message lists, folders, the character catalogue,
// the speech voice, and how recordings are read.
struct LessonSettings {
    SpeechSettings speech;
    FeedbackSettings feedback;
    IdleReminderSettings idle;
    InstructionChainSettings instructions;
    CharacterVoiceSettings character;
    // Folders of the sub-task and sub-lesson success recordings.
    QString subTaskSuccessFolder;
    QString subLessonSuccessFolder;
    ContentFileReader read;
};

// The settings of the stored course, from the lesson session (Constants) and its folders.
LessonSettings courseLessonSettings();

}  // namespace tavrinex
