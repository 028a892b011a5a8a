#pragma once

#include "core/util/common_functions/lesson_progress_store.h"
#include "core/util/force_update/force_update_check.h"
#include "core/util/registration/registered_service.h"
#include "platform/key_event.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tavrinex {

class Clock;
class Keyboard;

// A whole number as an integer, any other as a real: how a percentage is spoken.
using IntegerOrReal = std::variant<qint64, double>;

// The shared small jobs of the screens: the stored course language and its speech language,
// recorded prompts read into memory, course names, times of day, what a key means in a course,
// the learner's progress and the force-update check. One object for the process, on the UI thread; every call reads the
// preferences afresh, so a change of course is seen at once. Implemented by area in
// common_function_util_<area>.cpp.
class CommonFunctionUtil {
public:
    static CommonFunctionUtil& shared();

    CommonFunctionUtil(const CommonFunctionUtil&) = delete;
    CommonFunctionUtil& operator=(const CommonFunctionUtil&) = delete;

    // ---- The course.

    // The course code as stored (upper case); none before a course is chosen.
    std::optional<QString> getCurrentCourseLanguage() const;
    // The speech language of the stored course; english asks for the English voice where the
    // course has one. "hi-IN" for an unknown course or none.
    QString getForCurrentLanguageTTS(bool english) const;
    // The whole recorded file fileName in folder (a content folder path). Throws AppError when
    // it is missing, unreadable or not a plain file name; callers then speak the prompt instead.
    QByteArray getFileFromPath(const QString& folder, const QString& fileName) const;
    // The display name of a course code, compared in any letter case; empty for the others.
    QString getLanguageFromLanguageCode(const QString& code) const;
    // "h:mm AM" on a 12-hour clock, in the zone the time carries.
    QString formatDateTime12Hour(const QDateTime& dateTime) const;
    // Whether keyCode is Enter; never without a course.
    bool isEnterTapped(const std::optional<QString>& courseLanguage, const QString& keyCode) const;

    // ---- Keys in a course, with the modifiers the keyboard holds at the moment of the call.

    // The application hands over its keyboard at start; nullptr when it goes (nothing held).
    void setKeyboard(Keyboard* keyboard);

    // The German key identity of a key that types a character.
    QString getLanguageSpecificKeyCode(const KeyEvent& event) const;
    // The character the key press types in the course, nothing when it types none.
    std::optional<QString> getLanguageSpecificCharacter(const KeyEvent& event,
                                                        const std::optional<QString>& courseLanguage) const;
    // Whether keyCode names the unmodified Space key of the course.
    bool checkSpaceTapped(const std::optional<QString>& courseLanguage, const QString& keyCode) const;

    // ---- Progress. A lesson is one of the stored course; Constants::subLessonList holds its
    // sub-lessons when these are asked.

    // Home hands over its progress store at start; until then the progress calls fail
    // (AppError; the save logs it and completes).
    void setLessonProgressStore(std::unique_ptr<LessonProgressStore> store);
    // The application hands over its clock, whose time the saved progress carries; nullptr
    // restores the system clock.
    void setClock(const Clock* clock);

    // Index in Constants::subLessonList of the sub-lesson the lesson resumes at; 0 when it has no
    // progress, was finished last, or its sub-lessons cannot be read.
    int getCurrentLessonSublessonIndex(const QString& lessonId) const;
    // Share of the lesson done, in percent, through cleanDouble; 0 when nothing is known.
    IntegerOrReal getCurrentLessonProgressInPercentage(const QString& lessonId) const;
    // A whole value as an integer, any other rounded to two decimals.
    static IntegerOrReal cleanDouble(double value);
    // Records the sub-lesson just finished as "completed" for the running lesson
    // (Constants::activeLessonIndex), locally and then on the server, and completes once, on
    // the UI thread, as soon as the device holds it (or the save failed and was logged): the
    // upload goes on behind and keeps the record unsent until the server takes it. What is saved
    // is taken when the call starts.
    void saveCurrentUserProgressOnServerAndDatabase(bool lessonCompleted, const QString& subLessonId, double accuracy,
                                                    double score, double speed, std::function<void()> completion);

    // ---- The force-update check, which the application sets up at start and removes (nullptr)
    // when it goes. Until then no check runs and the state reads as at start: not loading, no
    // dialog shown, version "Loading...".

    void setForceUpdateCheck(std::unique_ptr<ForceUpdateCheck> check);
    // Never raises; a check already running refuses a second one.
    void isForceUpdateNeeded();
    // Stores the application's own version in appVersion.
    void getAppVersion();
    Observable<ForceUpdateState>& forceUpdateState();
    bool updateDialogShown() const;
    QString appVersion() const;

private:
    CommonFunctionUtil();
    ~CommonFunctionUtil();

    RegisteredService<LessonProgressStore> progressStore_{QStringLiteral("No lesson progress store is registered")};
    const Clock* clock_ = nullptr;
    Keyboard* keyboard_ = nullptr;
    std::unique_ptr<ForceUpdateCheck> forceUpdateCheck_;
    // The state read while no check is set up.
    Observable<ForceUpdateState> noCheckState_;
};

}  // namespace tavrinex
