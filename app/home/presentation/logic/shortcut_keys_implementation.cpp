/*
 * Dispatches the function-key shortcuts of a running lesson and carries out each one with the
 * steps the lesson handed over in its LessonShortcutContext. Every route change goes through the
 * screen's navigator. Before a route changes, the shared session state in Constants is set: the
 * navigation state, the sub-lesson list, the index and the title. Leaving, restarting and
 * switching to help first release the audio and remove the key handler. The games or tests list
 * reports back through a guarded callback, which either resumes the lesson after a short delay or
 * releases its players.
 */
#include "home/presentation/logic/shortcut_keys_implementation.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "core/util/routing/lesson_screens.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The help lesson runs in the place of the course's second lesson.
const QString helpLessonTitle = u"2. हेल्प मार्गदर्शक"_s;
// Index the help lesson takes in Constants::activeLessonIndex, which is zero-based, so it is the
// second slot.
constexpr int helpLessonPosition = 1;

// What a games or tests list is closed with when the learner goes back to the lesson.
constexpr QLatin1StringView backToTheLesson{"exitfromgtlist"};
// Gives the list's closing transition time to end before afterNextPagePopped speaks again.
constexpr std::chrono::seconds resumeDelay{1};

// A step the lesson left empty is skipped, so screens without an idle timer or a resume step can
// still use every shortcut.
void run(const ShortcutKeyImplementation::Step& step)
{
    if (step)
        step();
}

}  // namespace

ShortcutKeyImplementation::ShortcutKeyImplementation(LessonShortcutContext lesson) : lesson_(std::move(lesson)) {}

// Releasing the guard first turns every wrapped callback still pending into a no-op: the list
// result, the resume timer and the spelling listener. None of them can then reach a destroyed
// object.
ShortcutKeyImplementation::~ShortcutKeyImplementation()
{
    guard_.release();
    resumeTimer_.cancel();
}

void ShortcutKeyImplementation::onShortCutKeyPressedByUser(const QString& keyCode)
{
    if (keyCode == named_keys::f4)
        exitFromCurrentLesson();
    else if (keyCode == named_keys::f8)
        moveToHelpLesson();
    else if (keyCode == named_keys::f9)
        restartCurrentLesson();
    else if (keyCode == named_keys::f10)
        openGameAndTestList(LessonListCategory::games);
    else if (keyCode == named_keys::f11)
        openGameAndTestList(LessonListCategory::test);
}

void ShortcutKeyImplementation::exitFromCurrentLesson()
{
    // Stops what is playing before the players are released, then removes the key handler so no
    // further shortcut reaches this lesson while the route pops.
    stopCurrentPlayingAudios();
    run(lesson_.disposeAudioObject);
    run(lesson_.stopKeyboardListener);
    Constants::navigationState = NavigationState::before_f10_f11;
    lesson_.screen.navigator.popUntil(lessonListRouteName);
}

void ShortcutKeyImplementation::moveToHelpLesson()
{
    // A copy, because Constants::subLessonList is overwritten with it below. An empty help list
    // leaves the lesson running untouched.
    const std::vector<SubLessonTableData> helpSubLessons = Constants::listOfAllSublessonOfHelpLesson;
    if (helpSubLessons.empty())
        return;
    run(lesson_.disposeAudioObject);
    run(lesson_.stopKeyboardListener);
    Constants::subLessonList = helpSubLessons;
    Constants::currentSubLessonIndex = 0;
    Constants::currentLessonTitle = helpLessonTitle;
    Constants::activeLessonIndex = helpLessonPosition;
    lesson_.screen.navigator.pushReplacement(LessonScreens::buildWelcomeScreenForLessonStart(lesson_.screen));
}

void ShortcutKeyImplementation::restartCurrentLesson()
{
    run(lesson_.disposeAudioObject);
    run(lesson_.stopKeyboardListener);
    // Only the position and the keyboard block are reset. The title, the lesson index and the
    // sub-lesson list stay, so the same lesson's welcome screen is rebuilt.
    Constants::currentSubLessonIndex = 0;
    Constants::keyboardBlocked = false;
    lesson_.screen.navigator.pushReplacement(LessonScreens::buildWelcomeScreenForLessonStart(lesson_.screen));
}

void ShortcutKeyImplementation::stopCurrentPlayingAudios() { run(lesson_.stopCurrentPlayingAudio); }

void ShortcutKeyImplementation::openGameAndTestList(LessonListCategory category)
{
    // A lesson started from such a list never opens another over it.
    if (Constants::navigationState == NavigationState::started_a_lesson_after_f10_f11)
        return;
    // The lesson stays underneath the list, so its players are only stopped, not released. They
    // are released later only if the list closes without the back-to-lesson result.
    run(lesson_.stopKeyboardListener);
    run(lesson_.stopTimerAndAudioOfIdleScenario);
    stopCurrentPlayingAudios();
    // Set before the push so that a lesson started from the list sees this state and can move it
    // on to started_a_lesson_after_f10_f11.
    Constants::navigationState = NavigationState::pressed_f10_f11;
    lesson_.screen.navigator.pushForResult(
        LessonScreens::gameAndTestTypeLessonList(lesson_.screen, category),
        guard_.wrap([this](const QVariant& result) { returnFromGameAndTestList(result); }));
}

void ShortcutKeyImplementation::returnFromGameAndTestList(const QVariant& result)
{
    // Compared case-insensitively, so "ExitFromGTList" also counts as going back to the lesson.
    if (result.toString().toLower() == backToTheLesson) {
        if (!lesson_.afterNextPagePopped) {
            logDeveloper(u"The lesson has no step to resume after the list"_s);
            return;
        }
        // The list finishes closing before the lesson speaks again.
        resumeTimer_ = lesson_.screen.services.scheduler->runAfter(
            resumeDelay, guard_.wrap([this] { lesson_.afterNextPagePopped(); }));
        return;
    }
    // The lesson underneath went with the list: its players are let go.
    logDeveloper(u"The list closed with \""_s + result.toString() + u"\""_s);
    run(lesson_.disposeAudioObject);
}

// The context's release and listener-removal steps are copied into the request, so the finisher
// runs them itself.
void ShortcutKeyImplementation::skipCurrentSublesson(LessonEnd lessonEnd, bool savedAhead)
{
    finisher_.finish({.disposeAudioObject = lesson_.disposeAudioObject,
                      .stopKeyboardListener = lesson_.stopKeyboardListener,
                      .lessonEnd = std::move(lessonEnd),
                      .savedAhead = savedAhead});
}

}  // namespace tavrinex
