#include "core/util/routing/lesson_screens.h"

#include "core/util/dialogs/dialog_frame.h"
#include "core/util/routing/help_keys_stand_in.h"
#include "core/util/routing/screen_builder_slot.h"
#include "core/util/routing/stand_in_screen.h"

namespace tavrinex {
namespace {

// Makes a StandInScreen whose object name and announced text are the given screen name.
std::unique_ptr<QWidget> standIn(const char* screenName)
{
    return std::make_unique<StandInScreen>(QString::fromLatin1(screenName));
}

const char* gameScreenName(GameType type)
{
    switch (type) {
    case GameType::character_input:
        return "CharacterInputGame";
    case GameType::character_falling:
        return "CharacterFallingGame";
    case GameType::word_input:
        return "WordInputGame";
    case GameType::word_puzzle:
        return "WordPuzzleGame";
    }
    return "";
}

ScreenBuilderSlot<ScreenContext&, bool>& welcomeScreenSlot()
{
    // Built once, on the first call; later calls return the same slot, so a set() on it is seen by
    // every route made afterwards.
    static ScreenBuilderSlot<ScreenContext&, bool> slot(
        [](ScreenContext&, bool) { return standIn("WelcomeToSubLEssonScreen"); });
    return slot;
}

ScreenBuilderSlot<ScreenContext&, const OtherMasterGamesTableData&, GameType>& gamePageSlot()
{
    static ScreenBuilderSlot<ScreenContext&, const OtherMasterGamesTableData&, GameType> slot(
        [](ScreenContext&, const OtherMasterGamesTableData&, GameType type) { return standIn(gameScreenName(type)); });
    return slot;
}

ScreenBuilderSlot<ScreenContext&, LessonListCategory>& gameAndTestListSlot()
{
    static ScreenBuilderSlot<ScreenContext&, LessonListCategory> slot(
        [](ScreenContext&, LessonListCategory) { return standIn("GameAndTestTypeLessonListScreen"); });
    return slot;
}

ScreenBuilderSlot<ScreenContext&, std::function<void()>>& helpKeysSlot()
{
    // Unlike the others, this slot's default is the HelpKeysStandIn, which already leaves on a
    // double F4 and runs onExit.
    static ScreenBuilderSlot<ScreenContext&, std::function<void()>> slot(
        [](ScreenContext& context, std::function<void()> onExit) {
            return std::make_unique<HelpKeysStandIn>(context, std::move(onExit));
        });
    return slot;
}

ScreenBuilderSlot<ScreenContext&>& newSupportRequestSlot()
{
    static ScreenBuilderSlot<ScreenContext&> slot([](ScreenContext&) { return standIn("ContactDovrelScreen"); });
    return slot;
}

ScreenBuilderSlot<ScreenContext&>& dubiousKeysDialogSlot()
{
    // The content also carries the name as its window title.
    static ScreenBuilderSlot<ScreenContext&> slot([](ScreenContext&) {
        auto content = standIn("DubiousKeysDialog");
        content->setWindowTitle(QStringLiteral("DubiousKeysDialog"));
        return content;
    });
    return slot;
}

ScreenBuilderSlot<ScreenContext&, const TestSummaryArguments&>& testSummarySlot()
{
    static ScreenBuilderSlot<ScreenContext&, const TestSummaryArguments&> slot(
        [](ScreenContext&, const TestSummaryArguments&) { return standIn("TestSummaryScreen"); });
    return slot;
}

ScreenBuilderSlot<ScreenContext&, const GameSummaryArguments&>& gameSummarySlot()
{
    static ScreenBuilderSlot<ScreenContext&, const GameSummaryArguments&> slot(
        [](ScreenContext&, const GameSummaryArguments&) { return standIn("GameSummaryScreen"); });
    return slot;
}

Route welcomeScreen(ScreenContext& context, bool isLessonStart)
{
    // Shared by both welcome routes; only isLessonStart differs, true when a lesson begins and
    // false for the next sub-lesson.
    return Route::page(QString(), [build = welcomeScreenSlot().builder(), &context, isLessonStart] {
        return build(context, isLessonStart);
    });
}

}  // namespace

Route LessonScreens::buildWelcomeScreenForLessonStart(ScreenContext& context) { return welcomeScreen(context, true); }

Route LessonScreens::buildWelcomeScreenForNextSubLesson(ScreenContext& context)
{
    return welcomeScreen(context, false);
}

Route LessonScreens::gamePage(ScreenContext& context, const OtherMasterGamesTableData& game, GameType type)
{
    // The game row is copied into the lambda, so the route does not depend on the caller's object.
    return Route::page(QString(), [build = gamePageSlot().builder(), &context, game, type] {
        return build(context, game, type);
    });
}

Route LessonScreens::gameAndTestTypeLessonList(ScreenContext& context, LessonListCategory category)
{
    return Route::page(QString(), [build = gameAndTestListSlot().builder(), &context, category] {
        return build(context, category);
    });
}

Route LessonScreens::helpKeysScreen(ScreenContext& context, std::function<void()> onExit)
{
    // onExit is moved into the lambda once; each build then passes the builder a copy of it, so
    // building the page again still has the step.
    return Route::page(QString(), [build = helpKeysSlot().builder(), &context, onExit = std::move(onExit)] {
        return build(context, onExit);
    });
}

Route LessonScreens::newSupportRequest(ScreenContext& context)
{
    return Route::page(QString(), [build = newSupportRequestSlot().builder(), &context] { return build(context); });
}

Route LessonScreens::dubiousKeysDialog(ScreenContext& context)
{
    // Routed through dialogRoute with widthFraction and heightFraction of 0.5 and dismissible
    // false.
    return dialogRoute([build = dubiousKeysDialogSlot().builder(), &context] { return build(context); },
                       DialogLook{.widthFraction = 0.5, .heightFraction = 0.5, .dismissible = false}, context.navigator);
}

Route LessonScreens::testSummary(ScreenContext& context, TestSummaryArguments arguments)
{
    // The arguments, including both callbacks, are moved into the route and handed to the builder
    // by const reference at each build.
    return Route::page(QString(), [build = testSummarySlot().builder(), &context, arguments = std::move(arguments)] {
        return build(context, arguments);
    });
}

Route LessonScreens::gameSummary(ScreenContext& context, GameSummaryArguments arguments)
{
    return Route::page(QString(), [build = gameSummarySlot().builder(), &context, arguments = std::move(arguments)] {
        return build(context, arguments);
    });
}

// Each setter changes only the slot; routes made before it keep the builder they copied.
void LessonScreens::setWelcomeScreenBuilder(WelcomeScreenBuilder builder) { welcomeScreenSlot().set(std::move(builder)); }

void LessonScreens::setGamePageBuilder(GamePageBuilder builder) { gamePageSlot().set(std::move(builder)); }

void LessonScreens::setGameAndTestTypeLessonListBuilder(GameAndTestTypeLessonListBuilder builder)
{
    gameAndTestListSlot().set(std::move(builder));
}

void LessonScreens::setHelpKeysScreenBuilder(HelpKeysScreenBuilder builder) { helpKeysSlot().set(std::move(builder)); }

void LessonScreens::setNewSupportRequestBuilder(ScreenBuilder builder)
{
    newSupportRequestSlot().set(std::move(builder));
}

void LessonScreens::setDubiousKeysDialogBuilder(DubiousKeysDialogBuilder builder)
{
    dubiousKeysDialogSlot().set(std::move(builder));
}

void LessonScreens::setTestSummaryBuilder(TestSummaryBuilder builder) { testSummarySlot().set(std::move(builder)); }

void LessonScreens::setGameSummaryBuilder(GameSummaryBuilder builder) { gameSummarySlot().set(std::move(builder)); }

QStringList LessonScreens::standIns()
{
    const std::pair<bool, const char*> screens[] = {
        {welcomeScreenSlot().isStandIn(), "WelcomeToSubLEssonScreen"},
        {gamePageSlot().isStandIn(), "GamePage"},
        {gameAndTestListSlot().isStandIn(), "GameAndTestTypeLessonListScreen"},
        {helpKeysSlot().isStandIn(), "HelpKeysStandIn"},
        {newSupportRequestSlot().isStandIn(), "ContactDovrelScreen"},
        {dubiousKeysDialogSlot().isStandIn(), "DubiousKeysDialog"},
        {testSummarySlot().isStandIn(), "TestSummaryScreen"},
        {gameSummarySlot().isStandIn(), "GameSummaryScreen"},
    };
    QStringList names;
    // Names come out in array order, leaving out every slot whose builder has been set.
    for (const auto& [standingIn, name] : screens) {
        if (standingIn)
            names.append(QString::fromLatin1(name));
    }
    return names;
}

}  // namespace tavrinex
