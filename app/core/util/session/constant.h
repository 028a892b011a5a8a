#pragma once

#include "core/database/tables/lesson_table.h"
#include "core/database/tables/othermaster_characters_table.h"
#include "core/database/tables/othermaster_sound_configuration_table.h"
#include "core/database/tables/sub_lesson_table.h"
#include "core/database/tables/type_tables.h"
#include "core/util/enums/enumerations.h"
#include "core/util/text/ordered_text_map.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

namespace tavrinex {

struct ScreenContext;

// The state of the course and lesson the learner is running, and the fixed value lists of the
// forms.
//
// The session state is a set of static members, read and assigned directly
// (`Constants::currentSubLessonIndex += 1`). Each is thread_local: every thread has its own copy,
// starting at the initial value written here, so a background worker never sees or changes the
// UI thread's state. Writers replace lists whole; a reader that keeps a list keeps a copy, so a
// later writer never changes it.
//
// An instance carries the value lists of the forms and dialogs and, optionally, the widget whose
// size the screen helpers report.
class Constants {
public:
    // ---- Course content of the loaded course.

    // Upper-case code of the course whose lists are loaded ("MR", "HI", "EN_MR", "EN_HI").
    static inline thread_local QString loadedCourseLanguage;
    // The lessons the lesson list last read, in lesson-number order.
    static inline thread_local std::vector<LessonTableData> listOfLessonTableData;
    // Server ids of the course's lessons, in list order.
    static inline thread_local QStringList lessonIdList;
    static inline thread_local std::vector<LessonTypeTableData> listOfLessonType;
    static inline thread_local std::vector<SubLessonTableData> listOfAllSublessonOfHelpLesson;
    static inline thread_local std::vector<OtherMasterCharactersTableData> otherMasterCharactersTableData;
    static inline thread_local std::vector<OtherMasterSoundConfigurationTableData> otherMasterSoundConfigurationTableData;
    // Expected-input-type server id to name, over every course loaded since start; only added to.
    static inline thread_local OrderedTextMap expectedInputTypeWithIdMap;

    // ---- Position of the running lesson.

    static inline thread_local std::vector<SubLessonTableData> subLessonList;
    static inline thread_local int currentSubLessonIndex = 0;
    static inline thread_local int activeLessonIndex = 0;
    // The running lesson's number, ". " and name.
    static inline thread_local QString currentLessonTitle;
    static inline thread_local NavigationState navigationState = NavigationState::before_f10_f11;
    static inline thread_local bool lessonListNeedsRefresh = false;

    // ---- Key evaluation and tests.

    // While set, lesson key presses are not evaluated.
    static inline thread_local bool keyboardBlocked = false;
    // A key is being evaluated or a feedback dialog is open.
    static inline thread_local bool evaluationInProgress = false;
    static inline thread_local int marksObtained = 0;
    static inline thread_local int totalAttempted = 0;

    // ---- Limits and thresholds of the course's configuration; each keeps its value while no
    // loaded course provides it.

    static inline thread_local int idleIntervalSeconds = 60;
    static inline thread_local int idleMaxCount = 3;
    static inline thread_local int humanHelpAttemptLimit = 5;
    static inline thread_local int positionGuidanceAttempt = 4;
    static inline thread_local int configuredReinforcementCount = 3;
    static inline thread_local double badScoreThreshold = 0.0;
    static inline thread_local double averageScoreThreshold = 0.0;
    static inline thread_local double goodScoreThreshold = 0.0;
    static inline thread_local double passingPercentage = 0.0;

    // ---- Messages: pairs of a text list and an audio list whose entries at one index belong together.

    static inline thread_local QStringList listOfAppreciationMsg;
    static inline thread_local QStringList listOfAppreciationAudio;
    static inline thread_local QStringList listOfWarningMsg;
    static inline thread_local QStringList listOfWarningAudio;
    static inline thread_local QStringList listOfObjectiveMsg;
    static inline thread_local QStringList listOfObjectiveAudio;
    static inline thread_local QStringList listOfEncouragementMsgOfLowScore;
    static inline thread_local QStringList listOfEncouragementAudioOfLowScore;
    static inline thread_local QStringList listOfEncouragementMsgOfAverageScore;
    static inline thread_local QStringList listOfEncouragementAudioOfAverageScore;
    static inline thread_local QStringList listOfEncouragementMsgOfGoodScore;
    static inline thread_local QStringList listOfEncouragementAudioOfGoodScore;
    static inline thread_local QStringList listOfFirstTestMessage;
    static inline thread_local QStringList listOfFirstTestAudioMessage;
    static inline thread_local QStringList listOfMasterTestMessage;
    static inline thread_local QStringList listOfMasterTestAudioMessage;

    // ---- Sounds.

    static inline thread_local QStringList listOfSoundPlayedAfterPoorAttemptLesson;
    static inline thread_local QStringList listOfSoundPlayedAfterAverageAttemptLesson;
    static inline thread_local QStringList listOfSoundPlayedAfterGoodAttemptLesson;
    static inline thread_local QString subLessonStartSoundFile;
    static inline thread_local QString userSignUpSoundFile;

    // ---- Dubious-key instructions and reinforcements.

    static inline thread_local QStringList dubiousKeyDeleteInstructionText;
    static inline thread_local QStringList dubiousKeyDeleteInstructionAudio;
    static inline thread_local QStringList dubiousKeyBackslashInstructionText;
    static inline thread_local QStringList dubiousKeyBackslashInstructionAudio;
    static inline thread_local QStringList initialText;
    static inline thread_local QStringList initialAudio;
    static inline thread_local QStringList finalText;
    static inline thread_local QStringList finalAudio;

    // ---- Menus, never changed.

    static const QStringList menuItemList;
    static const QStringList menuItemListForGameAndTestLessons;

    // ---- The stored course language.

    // The course code as stored (upper case); none before a course was ever chosen.
    static std::optional<QString> getCurrentCourseLanguage();

    // ---- The lesson flow.

    // The route name of the running sub-lesson: the name of the lesson type whose id is the
    // sub-lesson's (both trimmed, in any letter case); empty when none matches or no sub-lesson
    // runs, which opens the error page.
    static QString getNextSublessonScreenName();
    // Goes on from the finished lesson, replacing its screen: the next lesson at its resume
    // sub-lesson, or its game when it has no sub-lessons. After the course's last lesson, or
    // when the next lesson cannot be started, it returns to the lesson list (marked for a
    // reload). A failing query is logged and leaves the learner where they are.
    static void moveToNextLesson(ScreenContext& context);

    // ---- Content folders of the stored course language: the application support directory,
    // "Tavrin", "TavrinContent", "(<code>)", "Tavrin-Data(<code>)", the language folder and the
    // getter's sub-folders, joined and ended with backslashes. The empty text when no course is
    // stored or its code is not a known one. Read afresh at every call.

    static QString getCharacterAudioFilePath();
    // The press-Enter prompt's file in the character folder; the folder alone without that row.
    static QString getAudioPathPressEnterToMoveForward();
    static QString getCharacterPositionFilePath();
    static QString getLessonNameAudio();
    static QString getSublessonInstructionsFilePath();
    static QString getPathForInfoSuccessAudioOfSublesson();
    static QString getTaskInstructionsFilePath();
    static QString getSubTaskInstructionsFilePath();
    static QString getInfoSuccessAudioFilePath();
    static QString getRightWrongAudioMessagePath();
    static QString getReinforcementAudioPath();
    static QString getDubiousInsAudioFilePath();
    static QString getSideAudioFilePath();

    // ---- An instance: the value lists of the forms and the screen helpers.

    explicit Constants(QWidget* context = nullptr);

    // Width and height, in logical pixels, of the window that holds the context; 0 without one.
    double getScreenWidth() const;
    double getScreenHeight() const;
    // A desktop window has no orientation to ask for; the request goes nowhere.
    static void changeScreenOrientation(bool landscape);
    // Portrait when the context's window is not wider than it is high.
    static bool isScreenOrientationPortrait(const QWidget* context);

    // Set by the constructor, never changed.
    const QPointer<QWidget> context;
    // "Date", "01" ... "31".
    const QStringList dates;
    // "Year", "2023" down to "1970".
    const QStringList years;
    const QStringList months;
    const QStringList states;
    const QStringList complaintReasons;
    const QStringList genders;
    const QStringList colourThemes;
    const QStringList rows;
    // Course code to the language folder's name.
    const OrderedTextMap languageNames;
    // Course code to the text spoken when the press-Enter audio cannot be played.
    const OrderedTextMap pressEnterTexts;
};

}  // namespace tavrinex
