#pragma once

#include "core/database/tables/othermaster_games_table.h"
#include "core/util/enums/enumerations.h"
#include "core/util/routing/game_summary_arguments.h"
#include "core/util/routing/screen_context.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace tavrinex {

// The one named route: the lesson list. Every way back to it pops the routes above it.
inline const QString lessonListRouteName = QStringLiteral("Lesson list screen");

// What a test lesson hands its summary: the next-lesson step (run with the summary's context),
// the retry step and the last sub-lesson's mean accuracy and speed.
struct TestSummaryArguments {
    std::function<void(ScreenContext&)> onNext;
    std::function<void()> onRetry;
    double accuracy = 0.0;
    double speed = 0.0;
};

// The screens that the lesson flow and the shortcut keys open, each on an unnamed route. Until
// a screen is part of the application its builder makes a stand-in page; the screen replaces
// the builder when it lands (an empty builder restores the stand-in).
class LessonScreens {
public:
    using WelcomeScreenBuilder = std::function<std::unique_ptr<QWidget>(ScreenContext&, bool isLessonStart)>;
    // The page that owns a game's controller and shows the game of that type.
    using GamePageBuilder =
        std::function<std::unique_ptr<QWidget>(ScreenContext&, const OtherMasterGamesTableData& game, GameType type)>;
    using GameAndTestTypeLessonListBuilder = std::function<std::unique_ptr<QWidget>(ScreenContext&, LessonListCategory)>;
    // The help-keys screen runs onExit to its end as the learner leaves it, then pops itself.
    using HelpKeysScreenBuilder = std::function<std::unique_ptr<QWidget>(ScreenContext&, std::function<void()> onExit)>;
    using ScreenBuilder = std::function<std::unique_ptr<QWidget>(ScreenContext&)>;
    // The content of the dubious-keys dialog, which sets the rows of Delete and Back Slash.
    using DubiousKeysDialogBuilder = std::function<std::unique_ptr<QWidget>(ScreenContext&)>;
    using TestSummaryBuilder = std::function<std::unique_ptr<QWidget>(ScreenContext&, const TestSummaryArguments&)>;
    using GameSummaryBuilder = std::function<std::unique_ptr<QWidget>(ScreenContext&, const GameSummaryArguments&)>;

    // The sub-lesson welcome screen that begins a lesson run.
    static Route buildWelcomeScreenForLessonStart(ScreenContext& context);
    static Route buildWelcomeScreenForNextSubLesson(ScreenContext& context);
    static Route gamePage(ScreenContext& context, const OtherMasterGamesTableData& game, GameType type);
    // The games-only or tests-only lesson list.
    static Route gameAndTestTypeLessonList(ScreenContext& context, LessonListCategory category);
    // The help-keys screen over a lesson (F1).
    static Route helpKeysScreen(ScreenContext& context, std::function<void()> onExit);
    // A new support request (F5), opened over the caller.
    static Route newSupportRequest(ScreenContext& context);
    // A dialog over the current screen that only its own Save closes.
    static Route dubiousKeysDialog(ScreenContext& context);

    // The summary that ends every test lesson, which replaces the test's screen.
    static Route testSummary(ScreenContext& context, TestSummaryArguments arguments);
    // The summary that ends every game, which replaces the game's screen.
    static Route gameSummary(ScreenContext& context, GameSummaryArguments arguments);

    static void setWelcomeScreenBuilder(WelcomeScreenBuilder builder);
    static void setGamePageBuilder(GamePageBuilder builder);
    static void setGameAndTestTypeLessonListBuilder(GameAndTestTypeLessonListBuilder builder);
    static void setHelpKeysScreenBuilder(HelpKeysScreenBuilder builder);
    static void setNewSupportRequestBuilder(ScreenBuilder builder);
    static void setDubiousKeysDialogBuilder(DubiousKeysDialogBuilder builder);
    static void setTestSummaryBuilder(TestSummaryBuilder builder);
    static void setGameSummaryBuilder(GameSummaryBuilder builder);

    // The screens whose builder is still the stand-in, by the stand-in's name.
    static QStringList standIns();
};

}  // namespace tavrinex
