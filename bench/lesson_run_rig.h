#pragma once

// A lesson of the stored course started as the learner starts it from the lesson list, through
// the program's own welcome and lesson screens and controllers, or the program's lesson list
// opened as a start opens it, in a window of the program's size and with the program's audio (the
// audio library loaded on the first sound, speech by espeak): for the benchmarks that look at the
// program while a lesson runs or the list starts. Qt's "offscreen" platform and
// SDL's "dummy" driver unless QT_QPA_PLATFORM and SDL_AUDIODRIVER say otherwise
// (benchApplication, bench_application.h). The sounds play in real time. It waits
// on the event loop as the sync rigs do (scaled_course_server.h).
#include "bench_application.h"
#include "scaled_course_server.h"
#include "core/util/common_functions/common_function_util.h"
#include "core/util/dialogs/apply_theme.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/routing/navigation_service.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "home/home_services.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "home/presentation/view/start_screens.h"
#include "platform/audio_module_loader.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/lazy_audio_services.h"
#include "platform/logged_audio_services.h"
#include "platform/platform_services.h"
#include "platform/qt_scheduler.h"
#include "platform/sound_log.h"
#include "platform/stack_navigator.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace tavrinex::bench {

class LessonRunRig {
public:
    // Made once home's services are registered and the course is stored as the chosen one.
    LessonRunRig()
    {
        CommonFunctionUtil::shared().setKeyboard(&keyboard_);
        CommonFunctionUtil::shared().setClock(&clock_);
        NavigationService::setNavigator(&navigator_);
        applyTheme(window_, theme_.activeTheme());
        window_.resize(1280, 720);
        window_.show();
    }

    ~LessonRunRig()
    {
        NavigationService::setNavigator(nullptr);
        CommonFunctionUtil::shared().setKeyboard(nullptr);
        CommonFunctionUtil::shared().setClock(nullptr);
    }

    // Shows the lessons' rows as the list does, then starts the first lesson as its row does
    // (its sub-lessons and where it resumes read, then its welcome screen over the list) and
    // returns once the lesson's own screen has replaced the welcome screen and asked for its first
    // sound or utterance: the lesson runs and waits for keys.
    void startFirstLesson(const std::vector<LessonTableData>& lessons)
    {
        navigator_.pushAsOnlyRoute(lessonList(lessons));
        const LessonTableData& lesson = lessons.front();
        const QString courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage().value_or(QString());
        Constants::currentLessonTitle = QString::number(lesson.number) + QStringLiteral(". ") + lesson.name;
        Constants::subLessonList = FetchSubLessonListUsecase(repository_).call(courseLanguage, lesson.serverId);
        if (Constants::subLessonList.empty())
            std::abort();
        Constants::currentSubLessonIndex = CommonFunctionUtil::shared().getCurrentLessonSublessonIndex(lesson.serverId);
        Constants::keyboardBlocked = false;
        Constants::activeLessonIndex = 0;
        navigator_.pushForResult(LessonScreens::buildWelcomeScreenForLessonStart(context_), [](const QVariant&) {});
        // The welcome screen's last sound comes half a second before the lesson's screen, so
        // whatever is asked for after it is the lesson's, even from the screen's construction.
        int welcomeSounds = 0;
        runEventsUntil([&] {
            if (lessonScreenOnTop())
                return true;
            welcomeSounds = sounds_.requests;
            return false;
        });
        runEventsUntil([&] { return sounds_.requests > welcomeSounds; });
    }

    // The program's lesson list, with its controller, in place of every screen, as the splash
    // screen opens it at a start.
    void openLessonList() { navigator_.pushAsOnlyRoute(lessonListRoute(context_)); }

    // Each sound and utterance asked for so far, as the program's sound log writes it.
    const QStringList& soundLines() const { return sounds_.lines; }

    // The lesson and the list are gone.
    void leaveLesson()
    {
        navigator_.pushAsOnlyRoute(Route::page(QString(), [] { return std::make_unique<QWidget>(); }));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Counts and keeps the players' and speech's requests.
    struct CountedSounds final : SoundLog {
        void write(const QString& line) override
        {
            ++requests;
            lines << line;
        }
        int requests = 0;
        QStringList lines;
    };

    class NoKeys final : public Keyboard {};

    // The list's rows stay beneath the lesson, as they do in the program.
    static Route lessonList(const std::vector<LessonTableData>& lessons)
    {
        std::vector<LessonBaseEntity> shown(lessons.size());
        for (std::size_t i = 0; i < lessons.size(); ++i) {
            shown[i].number = lessons[i].number;
            shown[i].name = lessons[i].name;
        }
        return Route::page(lessonListRouteName, [shown] {
            auto rows =
                std::make_unique<LessonRowsView>(LessonRowsView::Actions{[](int) {}, [](int) {}, [] {}, [] {}}, false);
            rows->showLessons(shown, false, true);
            return rows;
        });
    }

    bool lessonScreenOnTop() const
    {
        QWidget* top = navigator_.topWidget();
        return navigator_.depth() > 1 && top && !dynamic_cast<WelcomeToSubLEssonScreen*>(top);
    }

    QtScheduler scheduler_;
    SystemClock clock_;
    NoKeys keyboard_;
    LazyAudioServices audio_{scheduler_, loadAudioModule};
    CountedSounds sounds_;
    LoggedAudioServices countedAudio_{audio_, audio_, sounds_};
    PlatformServices platform_{.scheduler = &scheduler_, .clock = &clock_, .keyboard = &keyboard_,
                               .audioPlayers = &countedAudio_, .speech = &countedAudio_};
    HomeRepository repository_{HomeRemoteDatasource::instance(), scheduler_};
    FontColorThemeController theme_;
    QWidget window_;
    StackNavigator navigator_{window_};
    ScreenContext context_{platform_, navigator_, theme_};
    Subscription screens_ = registerHomeScreens(context_);
};

}  // namespace tavrinex::bench
