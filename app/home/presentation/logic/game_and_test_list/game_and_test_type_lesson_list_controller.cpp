/*
 * Runs a list of the lessons of one category for the current course, read from the local database
 * into fetchDataFromServerState. Each row is spoken through lessonNameSpeech_. Tapping a row
 * starts the lesson's game when the lesson has one; otherwise it loads the sub-lessons and opens
 * the lesson's welcome screen. Both starts first fill the shared Constants that the next screen
 * reads. Pressing F4 twice without Shift closes the list back to the lesson below. Keyboard and
 * timer callbacks go through guard_, which the destructor releases first.
 */
#include "home/presentation/logic/game_and_test_list/game_and_test_type_lesson_list_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/configuration/game_lookup.h"
#include "core/util/configuration/number_text.h"
#include "core/util/dialogs/theme_dialog_opener.h"
#include "core/util/keys/named_keys.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/domain/usecase/game_query_usecases.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "platform/diagnostic_log.h"
#include "platform/keyboard.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// What the list is closed with when the learner goes back to the lesson below.
const QString backToTheLesson = u"exitfromgtlist"_s;

// Lesson number 3 named X gives "3. X". The same text is spoken for the row and kept as the
// current lesson title.
QString rowText(const LessonTableData& lesson) { return QString::number(lesson.number) + u". "_s + lesson.name; }

}  // namespace

// lessonNameSpeech_ is given the player and engine made just before it. This holds only while they
// are declared ahead of it, since members are initialised in declaration order.
GameAndTestTypeLessonListController::GameAndTestTypeLessonListController(ScreenContext& context,
                                                                         HomeRepositoryBase& repository,
                                                                         LessonListCategory category)
    : context_(context),
      repository_(repository),
      category_(category),
      playLessonNamePlayer_(context.services.audioPlayers->createPlayer()),
      speechEngine_(context.services.speech->createSpeech()),
      lessonNameSpeech_(*context.services.scheduler, playLessonNamePlayer_, speechEngine_),
      taps_(clockOf(context.services))
{
}

GameAndTestTypeLessonListController::~GameAndTestTypeLessonListController()
{
    // The guard is released before the timers and the key handler whose callbacks it wrapped are
    // cancelled.
    guard_.release();
    keyHandlerTimer_.cancel();
    moreOptionsTimer_.cancel();
    moreOptionsSilenceTimer_.cancel();
    keyHandler_.cancel();
    disposeAudios();
}

void GameAndTestTypeLessonListController::init()
{
    speechEngine_->setLanguage(CommonFunctionUtil::shared().getForCurrentLanguageTTS(false));
    speechEngine_->setPitch(1.1);
    speechEngine_->setSpeechRate(0.5);
    speechEngine_->setVolume(1.0);
    // A second init while the list is still loading does nothing more than set the voice.
    if (fetchDataFromServerState.value().loadingLocalLessons()) {
        logDeveloper(u"fetchLessonDataFromLocalDb already busy in fetching data"_s);
        return;
    }
    fetchDataFromServerState.set(FetchDataFromServerState::loadingLocalLessonsRecord());
    const std::optional<QString> courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage();
    // The screen is hidden from the screen reader, which would never read these lines: the list
    // says them, as it says its rows.
    if (!courseLanguage) {
        // Without a stored course language there is nothing to query. The failure is shown and
        // spoken.
        fetchDataFromServerState.set(FetchDataFromServerState::failureRecord());
        lessonNameSpeech_.say(failureText);
        return;
    }
    try {
        const std::vector<LessonTableData> lessons = FetchLessonDataFromLocalDbUsecase(repository_).call(*courseLanguage, category_);
        // An empty result is still a ready list, and the learner hears that there are no lessons.
        fetchDataFromServerState.set(FetchDataFromServerState::readyRecord(lessons));
        if (lessons.empty())
            lessonNameSpeech_.say(noLessonsText);
    } catch (const std::exception& error) {
        logDeveloper(u"Exception accur in fetching lesson list from local db "_s + QString::fromUtf8(error.what()));
    }
}

// ---- Keys

void GameAndTestTypeLessonListController::screenBuilt()
{
    // Once a handler is in place, the handler is not added again. A pending delayed add is
    // cancelled so that only one handler is ever added.
    if (keyboardHandlerAdded_)
        return;
    keyHandlerTimer_.cancel();
    keyHandlerTimer_ = context_.services.scheduler->runAfter(keyHandlerDelay, guard_.wrap([this] {
        keyHandler_ = context_.services.keyboard->addHandler(
            guard_.wrap([this](const KeyEvent& event) { onKeyPressedByUser(event); }));
        keyboardHandlerAdded_ = true;
    }));
}

void GameAndTestTypeLessonListController::removeKeyboardListener()
{
    logDeveloper(u"Game and test type lesson list keyboard is disposed"_s);
    keyHandlerTimer_.cancel();
    // Cancelling the timer as well keeps a handler still waiting on its delay from being added
    // after removal.
    keyHandler_.cancel();
    keyboardHandlerAdded_ = false;
}

void GameAndTestTypeLessonListController::onKeyPressedByUser(const KeyEvent& event)
{
    // Actions happen on key-up. A fresh press, not an auto-repeat, ends the wait set by a Shift+F4
    // release.
    if (event.type == KeyEvent::Type::Down) {
        if (!event.repeat)
            ignoreKeyUpUntilKeyDown_ = false;
        return;
    }
    // The logical key is compared as its decimal text against named_keys::f4.
    if (ignoreKeyUpUntilKeyDown_ || QString::number(event.logicalKey) != named_keys::f4)
        return;
    const bool shift = context_.services.keyboard->heldModifiers().shift;
    // After Shift+F4, further key-ups are ignored until the next real key press.
    if (shift)
        ignoreKeyUpUntilKeyDown_ = true;
    const QString keyCode = shift ? named_keys::shiftPrefix + named_keys::f4 : QString(named_keys::f4);
    logDeveloper(u"keycode is "_s + keyCode);
    // Goes on only when taps_.press returns true for this key code and Shift is not held. Shift
    // presses are counted under their own prefixed code.
    if (!taps_.press(keyCode, TimerHandle{}) || shift)
        return;
    logDeveloper(u"f4 is pressed twice"_s);
    disposeAudios();
    removeKeyboardListener();
    // The navigation state is set before the pop, so the lesson screen below sees it when the list
    // closes.
    Constants::navigationState = NavigationState::before_f10_f11;
    context_.navigator.pop(backToTheLesson);
}

// ---- Speech

void GameAndTestTypeLessonListController::stopSpeaking() { lessonNameSpeech_.silence(); }

void GameAndTestTypeLessonListController::playLessonNameAudio(int index)
{
    const auto& lessons = fetchDataFromServerState.value().lessons();
    // An index outside the loaded rows, or no rows at all, plays nothing.
    if (!lessons || index < 0 || index >= int(lessons->size()))
        return;
    const LessonTableData& lesson = (*lessons)[std::size_t(index)];
    lessonNameSpeech_.play(index, rowText(lesson), lesson.nameAudio);
}

void GameAndTestTypeLessonListController::moreOptionsFocused()
{
    moreOptionsTimer_.cancel();
    // The button is spoken after two half delays: one here and one in speakMoreOptionsButton.
    // Refocusing within the first half delay restarts the count.
    moreOptionsTimer_ = context_.services.scheduler->runAfter(moreOptionsHalfDelay,
                                                              guard_.wrap([this] { speakMoreOptionsButton(); }));
}

void GameAndTestTypeLessonListController::speakMoreOptionsButton()
{
    // After a menu item is chosen this stays false for moreOptionsSilence, so the button is not
    // announced as it regains focus.
    if (!moreOptionsSpeechAllowed_)
        return;
    stopSpeaking();
    moreOptionsTimer_ = context_.services.scheduler->runAfter(moreOptionsHalfDelay, guard_.wrap([this] {
        // The label is English, so the voice switches to English and then back to the course
        // language for the lesson rows.
        speechEngine_->setLanguage(u"en-US"_s);
        speechEngine_->speak(u"More Options button"_s);
        speechEngine_->setLanguage(CommonFunctionUtil::shared().getForCurrentLanguageTTS(false));
    }));
}

void GameAndTestTypeLessonListController::onPopupMenuItemSelected(const QString& item)
{
    // The button gets the focus back as the menu closes; it is not announced again at once.
    moreOptionsSpeechAllowed_ = false;
    moreOptionsTimer_.cancel();
    moreOptionsSilenceTimer_ = context_.services.scheduler->runAfter(
        moreOptionsSilence, guard_.wrap([this] { moreOptionsSpeechAllowed_ = true; }));
    // The item text is compared in lower case, so any capitalisation of "Accessibility option"
    // opens the theme dialog.
    if (item.toLower() == u"accessibility option"_s)
        ThemeDialogOpener::installed().open(context_.navigator, context_.theme, *context_.services.speech);
}

void GameAndTestTypeLessonListController::disposeAudios()
{
    // The player is released only once, although both the destructor and the F4 exit call this
    // method.
    if (playLessonNamePlayer_->state() != PlayerState::released) {
        playLessonNamePlayer_->stop();
        playLessonNamePlayer_->release();
    }
    speechEngine_->stop();
}

// ---- Starting a lesson or game

void GameAndTestTypeLessonListController::onLessonTapped(int index)
{
    stopSpeaking();
    const std::optional<std::vector<LessonTableData>> lessons = fetchDataFromServerState.value().lessons();
    if (!lessons)
        return;
    if (index < 0 || index >= int(lessons->size())) {
        logDeveloper(u"No loaded lesson at row index "_s + QString::number(index));
        return;
    }
    const LessonTableData lesson = (*lessons)[std::size_t(index)];
    try {
        // A server id that is not a decimal integer raises AppError. The catch below only logs it,
        // and nothing starts.
        const std::optional<qint64> lessonId = decimalInteger(lesson.serverId);
        if (!lessonId)
            throw AppError(u"The lesson id is not a number: "_s + lesson.serverId);
        // The lesson's number picks its game. Any game found takes the game path, and the lesson
        // path is skipped.
        const auto games = FetchGameDetailsUseCase(repository_).call(gameNumberOfLesson(lesson.number));
        if (!games.empty())
            return startGame(lesson, games);
        startLesson(lesson, QString::number(*lessonId));
    } catch (const std::exception& error) {
        logDeveloper(u"An unknown error occurred "_s + QString::fromUtf8(error.what()));
    }
}

void GameAndTestTypeLessonListController::startGame(const LessonTableData& lesson,
                                                    const std::vector<OtherMasterGamesTableData>& games)
{
    logDeveloper(u"Game data fetched - "_s + games.front().toString());
    // Only the first game found is used.
    const OtherMasterGamesTableData game = games.front();
    const auto difficulties = FetchGameDifficultyDetailsUseCase(repository_).call(game.gameId);
    const std::optional<GameType> type = gameTypeOf(difficulties);
    // Without a game type from the difficulties, nothing starts. The speech and the keyboard
    // handler are left as they are.
    if (!type)
        return;
    stopSpeaking();
    removeKeyboardListener();
    setLessonTitle(lesson);
    Constants::keyboardBlocked = false;
    setActiveLessonIndex(lesson.serverId);
    // A game has no sub-lesson list here, so the list and index a lesson start would fill are
    // emptied.
    Constants::subLessonList = {};
    Constants::currentSubLessonIndex = 0;
    Constants::navigationState = NavigationState::started_a_lesson_after_f10_f11;
    context_.navigator.push(LessonScreens::gamePage(context_, game, *type));
}

void GameAndTestTypeLessonListController::startLesson(const LessonTableData& lesson, const QString& lessonId)
{
    // The title is set before the checks, so it is kept even when the lesson does not start.
    setLessonTitle(lesson);
    const std::optional<QString> courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage();
    // With no course language, or no sub-lessons found, the screen stays on the list.
    if (!courseLanguage || !onTappingLesson(*courseLanguage, lessonId))
        return;
    Constants::keyboardBlocked = false;
    setActiveLessonIndex(lessonId);
    stopSpeaking();
    removeKeyboardListener();
    Constants::navigationState = NavigationState::started_a_lesson_after_f10_f11;
    context_.navigator.push(LessonScreens::buildWelcomeScreenForLessonStart(context_));
}

bool GameAndTestTypeLessonListController::onTappingLesson(const QString& courseLanguage, const QString& lessonId)
{
    stopSpeaking();
    // The busy flag turns away a second tap while sub-lessons are still loading.
    if (fetchSubLessonListState.value().busy) {
        logDeveloper(u"onTappingLesson :- Already busy in fetching sublesson list"_s);
        return false;
    }
    fetchSubLessonListState.set({true});
    bool found = false;
    try {
        const auto rows = FetchSubLessonListUsecase(repository_).call(courseLanguage, lessonId);
        if (!rows.empty()) {
            Constants::subLessonList = rows;
            Constants::currentSubLessonIndex = CommonFunctionUtil::shared().getCurrentLessonSublessonIndex(lessonId);
            found = true;
        }
    } catch (const std::exception& error) {
        logDeveloper(u"Exception accur in onTappingLesson "_s + QString::fromUtf8(error.what()));
    }
    // Errors are caught above, so the busy flag is always cleared before returning.
    fetchSubLessonListState.set({false});
    return found;
}

void GameAndTestTypeLessonListController::setActiveLessonIndex(const QString& lessonId)
{
    const qsizetype position = Constants::lessonIdList.indexOf(lessonId);
    // An id missing from lessonIdList leaves activeLessonIndex unchanged.
    if (position >= 0)
        Constants::activeLessonIndex = int(position);
}

void GameAndTestTypeLessonListController::setLessonTitle(const LessonTableData& lesson)
{
    Constants::currentLessonTitle = rowText(lesson);
}

}  // namespace tavrinex
