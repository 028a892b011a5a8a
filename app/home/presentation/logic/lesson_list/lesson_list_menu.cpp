// The More Options menu's items, its hidden commands and the logout.
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/settings/site_settings.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/domain/usecase/session_usecases.h"
#include "home/presentation/logic/lesson_list/hidden_menu_commands.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

// Opens the More Options menu as a route that returns a result. Only a string result counts as a
// chosen item. Any other result, such as the empty value from a dismissed menu, only moves the
// focus off the header buttons.
void LessonListController::openMoreOptions()
{
    services_.navigator.pushForResult(routes_.moreOptions(), guard_.wrap([this](const QVariant& chosen) {
        // The navigator gives the list its focus back once the menu is gone: off the button then.
        services_.scheduler.post(guard_.wrap([this] { requestFocus(LessonListFocus::offHeaderButtons); }));
        // Non-string results are dropped here, so closing the menu without a choice never reaches
        // onPopupMenuItemSelected.
        if (chosen.typeId() == QMetaType::QString)
            onPopupMenuItemSelected(chosen.toString());
    }));
}

// Turns a key and its modifiers into a menu item through hiddenMenuCommand, then runs that item
// exactly as if it were picked from the menu. Keys it does not map do nothing.
void LessonListController::onHiddenCommandKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (const std::optional<QString> item = hiddenMenuCommand(key, modifiers))
        onPopupMenuItemSelected(*item);
}

// Returns true only for Escape or F4, with no modifier other than the keypad flag, when
// contentSync_ reports that it abandoned a download. Because of short-circuiting, abandonDownload
// is never called for other keys: Shift+Escape returns false and leaves the sync untouched.
bool LessonListController::onDownloadLeaveKey(int key, Qt::KeyboardModifiers modifiers)
{
    return (key == Qt::Key_Escape || key == Qt::Key_F4) && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier &&
           contentSync_.abandonDownload();
}

void LessonListController::pushAndWait(Route route, std::function<void()> closed)
{
    // closed runs whatever result the popped route gives, so callers can rely on it to end their
    // wait.
    services_.navigator.pushForResult(std::move(route), guard_.wrap([closed](const QVariant&) { closed(); }));
}

// Every branch must call finished exactly once, either at once or passed on to a screen or chain
// that ends with it. It is the only thing that sets speakingSuppressed back to false, so a branch
// that skipped it would leave the list silent.
void LessonListController::onPopupMenuItemSelected(const QString& itemText)
{
    // Silenced before the focus leaves the header: the row it lands on must not speak while the
    // item's screen opens over the list.
    speakingSuppressed = true;
    requestFocus(LessonListFocus::offHeaderButtons);
    stopSpeaking();
    const std::function<void()> finished = guard_.wrap([this] { speakingSuppressed = false; });
    // The lowered text is matched for most items, so "LOGOUT" finds the logout branch. The last
    // two items are compared with the original itemText and must match case exactly:
    // "notifications" falls through to the final else.
    const QString item = itemText.toLower();
    if (item == QStringLiteral("accessibility option")) {
        routes_.openThemeDialog();
        finished();
    } else if (item == QStringLiteral("refresh content")) {
        // With no current course language nothing is fetched, yet the list is still marked as
        // showing all lessons.
        if (const std::optional<QString> code = CommonFunctionUtil::shared().getCurrentCourseLanguage())
            contentSync_.fetchDataEitherOnlineOrOffline(*code);
        showingAllLessons = true;
        finished();
    } else if (item == QStringLiteral("change course language")) {
        // A cancelled choice or an empty code only ends the suppression. Otherwise the shown
        // language name changes at once, and the list is marked as showing all lessons only when
        // changeCourseLanguage completes.
        services_.courseLanguageChooser.choose(false, guard_.wrap([this, finished](const std::optional<QString>& code) {
            if (!code || code->isEmpty()) {
                finished();
                return;
            }
            courseLanguageName.set(CommonFunctionUtil::shared().getLanguageFromLanguageCode(*code));
            contentSync_.changeCourseLanguage(*code, guard_.wrap([this, finished] {
                showingAllLessons = true;
                finished();
            }));
        }));
    } else if (item == QStringLiteral("edit profile")) {
        pushAndWait(routes_.editProfile(), finished);
    } else if (item == QStringLiteral("your progress")) {
        pushAndWait(routes_.yourProgress(), finished);
    } else if (item == QStringLiteral("logout")) {
        confirmLogout(finished);
    } else if (item == QStringLiteral("sync data offline")) {
        syncDataOffline();
        finished();
    } else if (item == QStringLiteral("delete account")) {
        try {
            // Errors thrown while loading the settings or opening the page are only logged;
            // finished runs either way.
            services_.urlOpener.openUrl(SiteSettings::load().homePage());
        } catch (const std::exception& error) {
            logStandardOutput(QStringLiteral("Error in launching url ") + QString::fromUtf8(error.what()));
        }
        finished();
    } else if (item == QStringLiteral("practice lessons") || item == QStringLiteral("all lessons")) {
        // Both item texts run the same toggle. Its direction comes from showingAllLessons, not
        // from which text was picked.
        switchPracticeAndAllLessons(finished);
    } else if (item == QStringLiteral("set dubious keys")) {
        // This is a plain push, not a wait, so finished runs at once and the list may speak again
        // while the dialog is open.
        services_.navigator.push(routes_.dubiousKeysDialog());
        finished();
    } else if (itemText == QStringLiteral("Contact Dovrel")) {
        pushAndWait(routes_.contactDovrel(), finished);
    } else if (itemText == QStringLiteral("Notifications")) {
        pushAndWait(routes_.notificationList(), finished);
    } else {
        // An item no branch knows only ends the suppression.
        finished();
    }
}

void LessonListController::switchPracticeAndAllLessons(std::function<void()> done)
{
    // Reads the course from LocalSfStorage. Without one, the failure record is published and the
    // toggle does not happen.
    const std::optional<QString> code = LocalSfStorage().getCurrentCourseLanguage();
    if (!code) {
        contentSync_.fetchDataFromServerState.set(FetchDataFromServerState::failureRecord());
        // The list may speak again once a course is loaded.
        done();
        return;
    }
    // All lessons shown → practice is read; practice shown → all is read.
    const LessonListCategory category = showingAllLessons ? LessonListCategory::practice : LessonListCategory::all;
    // Keeps the state shown before the read so that an empty read can put it back.
    const FetchDataFromServerState shown = contentSync_.fetchDataFromServerState.value();
    contentSync_.fetchLessonDataFromLocalDb(*code, category, guard_.wrap([this, code, done, shown](
                                                                 std::optional<std::vector<LessonTableData>> rows) {
        // No rows: showingAllLessons stays as it was, so the list and the flag still agree.
        if (!rows) {
            // The read left its busy record; the list stays as it was under the dialog, and
            // "OKAY" can read the lessons again.
            contentSync_.fetchDataFromServerState.set(shown);
            // Only a true result loads the full list in place of the missing practice lessons.
            services_.navigator.pushForResult(routes_.noLessonsDialog(), guard_.wrap([this, code](const QVariant& okay) {
                if (okay.toBool())
                    showAllLessonsAfterNoPractice(*code);
            }));
            // done runs as soon as the dialog is pushed, not when it closes.
            done();
            return;
        }
        // The flag flips only after a successful read, so it always names the category on screen.
        showingAllLessons = !showingAllLessons;
        QStringList ids;
        for (const LessonTableData& row : *rows)
            ids << row.serverId;
        // The shared lesson id list follows the new list's row order.
        Constants::lessonIdList = ids;
        contentSync_.fetchDataFromServerState.set(FetchDataFromServerState::readyRecord(*rows));
        // The search is cleared so that the whole switched list shows.
        searchText.set(QString());
        done();
        // The jump comes after done, so speaking is already allowed when the first row takes the
        // focus.
        jumpAndFocusToFirstItemInLessonList();
        // A current lesson that the switched list does not hold would leave no row focused and
        // the arrow keys nowhere to start from: the first row is the current one then.
        onNavigatingToSubLesson(false, guard_.wrap([this] {
            if (currentLessonIndex < 0)
                currentLessonIndex = 0;
        }));
    }));
}

void LessonListController::showAllLessonsAfterNoPractice(const QString& courseLanguage)
{
    // A failed read publishes an empty ready list, not a failure record. Navigation is then re-run
    // with nothing to do afterwards.
    contentSync_.fetchLessonDataFromLocalDb(courseLanguage, LessonListCategory::all,
                                            guard_.wrap([this](std::optional<std::vector<LessonTableData>> rows) {
                                                contentSync_.fetchDataFromServerState.set(
                                                    FetchDataFromServerState::readyRecord(rows.value_or(
                                                        std::vector<LessonTableData>{})));
                                                onNavigatingToSubLesson(false, [] {});
                                            }));
}

void LessonListController::confirmLogout(std::function<void()> done)
{
    services_.navigator.pushForResult(routes_.logoutConfirmation(), guard_.wrap([this, done](const QVariant& answer) {
        // Only an answer that reads "yes" in any case logs out. Anything else, including a
        // dismissed dialog, just runs done.
        if (answer.toString().toLower() == QStringLiteral("yes"))
            logoutFromServer(done);
        else
            done();
    }));
}

void LessonListController::logoutFromServer(std::function<void()> done)
{
    // A null done becomes a no-op, so the calls below never invoke an empty function.
    if (!done)
        done = [] {};
    // While a logout is running, a second request finishes at once without another server call.
    if (logoutUserState.value().busy) {
        logDeveloper(QStringLiteral("logout  user already busy"));
        done();
        return;
    }
    logoutUserState.set({true});
    LogoutUserUsecase(repository_).call(guard_.wrap([this, done](const Outcome<APIResponse>&) {
        // Whatever the server answers, the learner is signed out on this device.
        logoutUserState.set({false});
        LocalSfStorage().terminateUserSession();
        // done runs before the login route replaces every route, while the list's screen is still
        // in place.
        done();
        services_.navigator.pushAsOnlyRoute(routes_.login());
    }));
}

}  // namespace tavrinex
