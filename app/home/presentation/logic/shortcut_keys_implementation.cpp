#include "home/presentation/logic/shortcut_keys_implementation.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"
#include "core/util/routing/lesson_screens.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr QLatin1StringView exitKey{"4294969348"};        // F4
constexpr QLatin1StringView helpKey{"4294969352"};        // F8
constexpr QLatin1StringView restartKey{"4294969353"};     // F9
constexpr QLatin1StringView gamesListKey{"4294969354"};   // F10
constexpr QLatin1StringView testsListKey{"4294969355"};   // F11

// The help lesson runs in the place of the course's second lesson.
const QString helpLessonTitle = u"2. हेल्प मार्गदर्शक"_s;
constexpr int helpLessonPosition = 1;

// What a games or tests list is closed with when the learner goes back to the lesson.
constexpr QLatin1StringView backToTheLesson{"exitfromgtlist"};
constexpr std::chrono::seconds resumeDelay{1};

void run(const ShortcutKeyImplementation::Step& step)
{
    if (step)
        step();
}

}  // namespace

ShortcutKeyImplementation::~ShortcutKeyImplementation()
{
    guard_.release();
    resumeTimer_.cancel();
}

void ShortcutKeyImplementation::onShortCutKeyPressedByUser()
{
    if (keyCode == exitKey)
        exitFromCurrentLesson();
    else if (keyCode == helpKey)
        moveToHelpLesson();
    else if (keyCode == restartKey)
        restartCurrentLesson();
    else if (keyCode == gamesListKey)
        openGameAndTestList(LessonListCategory::games);
    else if (keyCode == testsListKey)
        openGameAndTestList(LessonListCategory::test);
}

void ShortcutKeyImplementation::exitFromCurrentLesson()
{
    stopCurrentPlayingAudios();
    run(disposeAudioObject);
    run(stopKeyboardListener);
    Constants::navigationState = NavigationState::before_f10_f11;
    context->navigator.popUntil(lessonListRouteName);
}

void ShortcutKeyImplementation::moveToHelpLesson()
{
    const std::vector<SubLessonTableData> helpSubLessons = Constants::listOfAllSublessonOfHelpLesson;
    if (helpSubLessons.empty())
        return;
    run(disposeAudioObject);
    run(stopKeyboardListener);
    Constants::subLessonList = helpSubLessons;
    Constants::currentSubLessonIndex = 0;
    Constants::currentLessonTitle = helpLessonTitle;
    Constants::activeLessonIndex = helpLessonPosition;
    context->navigator.pushReplacement(LessonScreens::buildWelcomeScreenForLessonStart(*context));
}

void ShortcutKeyImplementation::restartCurrentLesson()
{
    run(disposeAudioObject);
    run(stopKeyboardListener);
    Constants::currentSubLessonIndex = 0;
    Constants::keyboardBlocked = false;
    context->navigator.pushReplacement(LessonScreens::buildWelcomeScreenForLessonStart(*context));
}

void ShortcutKeyImplementation::stopCurrentPlayingAudios() { run(stopCurrentPlayingAudio); }

void ShortcutKeyImplementation::openGameAndTestList(LessonListCategory category)
{
    // A lesson started from such a list never opens another over it.
    if (Constants::navigationState == NavigationState::started_a_lesson_after_f10_f11)
        return;
    run(stopKeyboardListener);
    run(stopTimerAndAudioOfIdleScenario);
    stopCurrentPlayingAudios();
    Constants::navigationState = NavigationState::pressed_f10_f11;
    context->navigator.pushForResult(
        LessonScreens::gameAndTestTypeLessonList(*context, category),
        guard_.wrap([this](const QVariant& result) { returnFromGameAndTestList(result); }));
}

void ShortcutKeyImplementation::returnFromGameAndTestList(const QVariant& result)
{
    if (result.toString().toLower() == backToTheLesson) {
        if (!afterNextPagePopped) {
            logDeveloper(u"The lesson has no step to resume after the list"_s);
            return;
        }
        // The list finishes closing before the lesson speaks again.
        resumeTimer_ = context->services.scheduler->runAfter(resumeDelay, guard_.wrap([this] { afterNextPagePopped(); }));
        return;
    }
    // The lesson underneath went with the list: its players are let go.
    logDeveloper(u"The list closed with \""_s + result.toString() + u"\""_s);
    run(disposeAudioObject);
}

void ShortcutKeyImplementation::skipCurrentSublesson(ScreenContext& screen, LessonEnd lessonEnd)
{
    Constants::keyboardBlocked = false;
    run(disposeAudioObject);
    run(stopKeyboardListener);
    const std::vector<SubLessonTableData> subLessons = Constants::subLessonList;
    const auto index = std::size_t(Constants::currentSubLessonIndex);
    const QString subLessonId = index < subLessons.size() ? subLessons[index].serverId : QString();
    const bool lastSubLesson = index + 1 >= subLessons.size();
    CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(
        lastSubLesson, subLessonId, 0, 0, 0, guard_.wrap([&screen, lastSubLesson, lessonEnd] {
            if (lastSubLesson) {
                if (lessonEnd)
                    lessonEnd(screen);
                return;
            }
            Constants::currentSubLessonIndex += 1;
            screen.navigator.pushReplacement(LessonScreens::buildWelcomeScreenForNextSubLesson(screen));
        }));
}

}  // namespace tavrinex
