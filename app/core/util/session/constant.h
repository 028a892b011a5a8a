#pragma once

#include "core/util/session/lesson_session_state.h"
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
// (`Constants::currentSubLessonIndex += 1`), declared from the one list in
// lesson_session_state.h; a new one joins that list, so that resetLessonSession() covers it.
// Each is thread_local: every thread has its own copy, starting at the initial value of the
// list, so a background worker never sees or changes the UI thread's state. Writers replace lists
// whole; a reader that keeps a list keeps a copy, so a later writer never changes it.
//
// An instance carries the value lists of the forms and dialogs and, optionally, the widget whose
// size the screen helpers report.
class Constants {
public:
    // ---- The lesson session state (lesson_session_state.h).

#define TAVRINEX_DECLARE_SESSION_STATIC(type, name, initial) static inline thread_local type name initial;
    TAVRINEX_LESSON_SESSION_STATE(TAVRINEX_DECLARE_SESSION_STATIC)
#undef TAVRINEX_DECLARE_SESSION_STATIC

    // Puts every static of the lesson session state back to its initial value, on this thread
    // only: the state a new thread starts with.
    static void resetLessonSession();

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
