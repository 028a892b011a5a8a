/*
 * Wires the home feature into the shared services and the router. registerHomeServices runs once
 * per process. It installs adapters that answer the course language, session, lesson progress and
 * lesson flow needs from preferences and use cases, plus the theme dialog opener. Then it puts the
 * built lesson screens into the route table under their type's text form. registerHomeScreens sets
 * nine screen builders and returns a Subscription that empties them again. Each adapter method
 * builds a new repository over the calling thread's database object, so no repository is kept
 * between calls.
 */
#include "home/home_services.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/dialogs/theme_dialog_opener.h"
#include "core/util/enums/enum_text.h"
#include "core/util/http/dio_handler.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/routing/navigation_service.h"
#include "core/util/routing/route_table.h"
#include "core/util/session/lesson_flow_queries.h"
#include "core/util/session/stored_course_language.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/domain/usecase/game_query_usecases.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "home/domain/usecase/progress_store_usecases.h"
#include "home/domain/usecase/session_usecases.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/random_source.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_controller.h"
#include "home/presentation/view/account_screens/login_screen.h"
#include "home/presentation/view/base_screens/game_and_test_type_lesson_list_screen.h"
#include "home/presentation/view/base_screens/key_strokes_screen.h"
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"
#include "home/presentation/view/components/dubious_keys_dialog.h"
#include "home/presentation/view/components/font_color_theme_dialog.h"
#include "home/presentation/view/game_type_based_screens/game_screen.h"
#include "home/presentation/view/game_type_based_screens/game_summary_screen.h"
#include "home/presentation/view/lesson_type_based_screens/game_type_screen/task_walk_through_screen.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/character_acquaintance_screen.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/key_acquaintance_screen.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/text_acquaintance_screens.h"
#include "home/presentation/view/lesson_type_based_screens/help_type_screen/help_screen.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/character_practice_screen.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/character_without_kana_matra_practice_screen.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/navigation_practice_screen.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/text_box_practice_screens.h"
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/word_practice_family_screens.h"
#include "home/presentation/view/lesson_type_based_screens/summary_screen/test_summary_screen.h"
#include "home/presentation/view/lesson_type_based_screens/test_type_screen/test_type_screens.h"
#include "home/presentation/view/start_screens.h"
#include "home/presentation/view/support_requests/contact_dovrel_screen.h"

namespace tavrinex {
namespace {

// Over the calling thread's database object.
HomeRepository repositoryOfThisThread() { return HomeRepository(HomeRemoteDatasource::instance()); }

// Reads the course language from a new LocalSfStorage on every call, and nothing is cached here.
class PreferencesCourseLanguage final : public StoredCourseLanguage {
public:
    std::optional<QString> read() const override { return LocalSfStorage().getCurrentCourseLanguage(); }
};

// Gives DioHandler what it needs for the session: the access token from preferences, token refresh
// and logout through the session use cases, storing new tokens, and ending the session.
class UsecaseSessionSource final : public SessionSource {
public:
    std::optional<QString> accessToken() const override { return LocalSfStorage().getAccessToken(); }

    void refreshToken(const QString& deviceToken, ResponseCompletion completion) override
    {
        // A repository made for this call only, over the calling thread's database object, and
        // destroyed when this method returns.
        HomeRepository repository = repositoryOfThisThread();
        RefreshTokenUsecase(repository).call(deviceToken, std::move(completion));
    }

    void logoutUser(ResponseCompletion completion) override
    {
        HomeRepository repository = repositoryOfThisThread();
        LogoutUserUsecase(repository).call(std::move(completion));
    }

    void storeRefreshedTokens(const QString& accessToken, const QString& deviceToken) override
    {
        // Both tokens go to the same storage object, and the device token is kept through
        // setFcmToken.
        LocalSfStorage storage;
        storage.setAccessToken(accessToken);
        storage.setFcmToken(deviceToken);
    }

    void terminateUserSession() override { LocalSfStorage().terminateUserSession(); }
};

// Serves CommonFunctionUtil's lesson progress needs: the local progress read and save, and the
// server upload, each through its own use case.
class UsecaseLessonProgressStore final : public LessonProgressStore {
public:
    std::optional<SubLessonTableData> fetchLessonProgress(const QString& lessonId) override
    {
        HomeRepository repository = repositoryOfThisThread();
        // Returns the optional sub-lesson row unchanged, keyed only by the lesson id.
        return FetchLessonProgressUsecase(repository).call(lessonId);
    }

    void saveUserProgressInDb(const UserProgressTableCompanion& row) override
    {
        HomeRepository repository = repositoryOfThisThread();
        // The int that the save returns is dropped here, because this method returns void.
        SaveUserProgressInDbUsecase(repository).call(row);
    }

    void saveCurrentUserProgressOnServer(const std::vector<UserProgressTableData>& rows,
                                         std::function<void(Outcome<APIResponse>)> completion) override
    {
        HomeRepository repository = repositoryOfThisThread();
        // The rows are passed by reference, and the completion is moved into the use case.
        SaveCurrentUserProgressOnServerUseCase(repository).call(rows, std::move(completion));
    }
};

// Answers the lesson flow's sub-lesson and game lookups through the matching use cases.
class UsecaseLessonFlowQueries final : public LessonFlowQueries {
public:
    std::vector<SubLessonTableData> fetchSubLessonList(const QString& courseLanguage, const QString& lessonId) override
    {
        HomeRepository repository = repositoryOfThisThread();
        return FetchSubLessonListUsecase(repository).call(courseLanguage, lessonId);
    }

    std::vector<OtherMasterGamesTableData> fetchGameDetails(const QString& gameNumber) override
    {
        HomeRepository repository = repositoryOfThisThread();
        // The game number goes to fetchGamesDetails, whose parameter the repository names
        // lessonNumber.
        return FetchGameDetailsUseCase(repository).call(gameNumber);
    }

    std::vector<OtherMasterGamesDifficultyTypeTableData> fetchGameDifficultyDetails(const QString& gameId) override
    {
        HomeRepository repository = repositoryOfThisThread();
        return FetchGameDifficultyDetailsUseCase(repository).call(gameId);
    }
};

// Opens FontColorThemeDialog for shared code that only knows the ThemeDialogOpener interface.
class FontColorThemeDialogOpener final : public ThemeDialogOpener {
public:
    void open(Navigator& navigator, FontColorThemeController& theme, TextToSpeechFactory& speech) override
    {
        FontColorThemeDialog::show(navigator, theme, speech);
    }
};

// A lesson screen built from the screen context alone replaces the stand-in of its type.
template <typename Screen>
void registerLessonScreen(LessonTypeName type)
{
    // The key is enumTextForm(type), and each time the route is built the builder makes a new
    // Screen from the context.
    setRouteScreenBuilder(enumTextForm(type), [](ScreenContext& context) { return std::make_unique<Screen>(context); });
}

// The lesson types built so far replace their stand-ins in the route table.
void registerLessonScreens()
{
    // Each line puts one builder under the text form of one LessonTypeName. Lambdas construct a
    // screen type directly, and named functions such as openSentencePracticeScreen are passed as
    // builders themselves.
    setRouteScreenBuilder(enumTextForm(LessonTypeName::CHARACTER_ACQUAINTANCE), [](ScreenContext& context) {
        return std::make_unique<CharacterAcquaintanceScreen>(context);
    });
    setRouteScreenBuilder(enumTextForm(LessonTypeName::KEY_ACQUAINTANCE), [](ScreenContext& context) {
        return std::make_unique<KeyAcquaintanceScreen>(context);
    });
    // Word practice goes through TextBoxLessonScreen::open with WordPracticeController and the
    // name WordPractice, instead of through a screen class of its own.
    setRouteScreenBuilder(enumTextForm(LessonTypeName::WORD_PRACTICE), [](ScreenContext& context) {
        return TextBoxLessonScreen::open<WordPracticeController>(context, QStringLiteral("WordPractice"));
    });
    setRouteScreenBuilder(enumTextForm(LessonTypeName::WORD_PRACTICE_WITH_STEPS), openWordPracticeWithStepsScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::SENTENCE_PRACTICE), openSentencePracticeScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::WORD_PRACTICE_REINFORCEMENT), openWordPracticeReinforcementScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::CHARACTER_PRACTICE), [](ScreenContext& context) {
        return std::make_unique<CharacterPracticeScreen>(context);
    });
    setRouteScreenBuilder(enumTextForm(LessonTypeName::CHARACTER_WITHOUT_KANA_MATRA_PRACTICE),
                          [](ScreenContext& context) {
                              return std::make_unique<CharacterWithoutKanaMatraPracticeScreen>(context);
                          });
    setRouteScreenBuilder(enumTextForm(LessonTypeName::CHARACTER_EDITING_PRACTICE), characterEditingPracticeScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::CHARACTER_NAVIGATION_PRACTICE),
                          characterNavigationPracticeScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::LINE_NAVIGATION_PRACTICE), lineNavigationPracticeScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::WORD_EDITING_PRACTICE), wordEditingPracticeScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::WORD_NAVIGATION_PRACTICE), wordNavigationPracticeScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::HELP),
                          [](ScreenContext& context) { return std::make_unique<Help>(context); });
    setRouteScreenBuilder(enumTextForm(LessonTypeName::CHARACTER_TEST), characterTestScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::WORD_TEST), wordTestScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::CHARACTER_EDITING_TEST), characterEditingTestScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::SENTENCE_TEST), sentenceTestScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::WORD_EDITING_TEST), wordEditingTestScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::LINE_EDITING_TEST), lineEditingTestScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::CHARACTER_NAVIGATION_TEST), characterNavigationTestScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::WORD_NAVIGATION_TEST), wordNavigationTestScreen);
    setRouteScreenBuilder(enumTextForm(LessonTypeName::LINE_NAVIGATION_TEST), lineNavigationTestScreen);
    // These five screens have constructors that take only the context, so the template gives each
    // one the same kind of builder the lambdas above spell out.
    registerLessonScreen<CharacterEditingAcquaintanceScreen>(LessonTypeName::CHARACTER_EDITING_ACQUAINTANCE);
    registerLessonScreen<CharacterNavigationAcquaintanceScreen>(LessonTypeName::CHARACTER_NAVIGATION_ACQUAINTANCE);
    registerLessonScreen<NavigationAcquaintanceScreen>(LessonTypeName::NAVIGATION_ACQUAINTANCE);
    registerLessonScreen<WordNavigationAcquaintanceScreen>(LessonTypeName::WORD_NAVIGATION_ACQUAINTANCE);
    registerLessonScreen<NavigationPracticeScreen>(LessonTypeName::NAVIGATION_PRACTICE);
    // Registers a TaskWalkThroughScreen under a difficulty type's text form. kind is a function
    // pointer called each time the screen is built, so every screen gets a new kind value.
    const auto walkThrough = [](DifficultyTypeName type, TaskWalkThroughKind (*kind)()) {
        setRouteScreenBuilder(enumTextForm(type), [kind](ScreenContext& context) {
            return std::make_unique<TaskWalkThroughScreen>(context, kind());
        });
    };
    // Four difficulty types share the walk-through screen and differ only in the kind they pass.
    walkThrough(DifficultyTypeName::CHARACTER_FALLING, &TaskWalkThroughKind::characterFalling);
    walkThrough(DifficultyTypeName::CHARACTER_INPUT, &TaskWalkThroughKind::characterInput);
    walkThrough(DifficultyTypeName::WORD_INPUT, &TaskWalkThroughKind::wordInput);
    walkThrough(DifficultyTypeName::WORD_PUZZLE, &TaskWalkThroughKind::wordPuzzle);
    // GameSummary is a plain text key rather than an enum's text form, and its builder ignores the
    // context and returns gameSummaryPlaceholder().
    setRouteScreenBuilder(QStringLiteral("GameSummary"), [](ScreenContext&) { return gameSummaryPlaceholder(); });
}

}  // namespace

// C++ runs the initializer of a function-local static only once, even when several threads call at
// the same time, so every install below happens on the first call alone.
void registerHomeServices()
{
    static const bool registered = [] {
        StoredCourseLanguage::install(std::make_unique<PreferencesCourseLanguage>());
        DioHandler::shared().setSessionSource(std::make_unique<UsecaseSessionSource>());
        CommonFunctionUtil::shared().setLessonProgressStore(std::make_unique<UsecaseLessonProgressStore>());
        LessonFlowQueries::install(std::make_unique<UsecaseLessonFlowQueries>());
        ThemeDialogOpener::install(std::make_unique<FontColorThemeDialogOpener>());
        registerLessonScreens();
        return true;
    }();
    (void)registered;
}

// Sets nine screen builders for the shared routing code and returns a Subscription holding a
// callable that sets all nine back to empty functions.
Subscription registerHomeScreens(ScreenContext& context)
{
    // Captures context by reference, so the context must stay alive while this builder is set. The
    // routes and SiteSettings::load() are fetched again each time a login screen is built.
    SessionScreens::setLoginScreenBuilder([&context](bool fromSplash) -> std::unique_ptr<QWidget> {
        return std::make_unique<LoginScreen>(context, fromSplash, loginScreenRoutes(context), SiteSettings::load());
    });
    LessonScreens::setWelcomeScreenBuilder([](ScreenContext& screen, bool isLessonStart) -> std::unique_ptr<QWidget> {
        // One random source, created when the first welcome screen is built and shared by every
        // later one. Being static, it lasts until the program ends.
        static SystemRandomSource random;
        return std::make_unique<WelcomeToSubLEssonScreen>(screen, isLessonStart, random);
    });
    LessonScreens::setHelpKeysScreenBuilder(
        [](ScreenContext& screen, std::function<void()> onExit) -> std::unique_ptr<QWidget> {
            return std::make_unique<KeyStrokesScreen>(screen, std::move(onExit));
        });
    LessonScreens::setDubiousKeysDialogBuilder(
        [](ScreenContext& screen) { return std::make_unique<DubiousKeysDialog>(screen.navigator); });
    LessonScreens::setGameAndTestTypeLessonListBuilder(
        [](ScreenContext& screen, LessonListCategory category) -> std::unique_ptr<QWidget> {
            // The screen is built with the category the caller passes.
            return std::make_unique<GameAndTestTypeLessonListScreen>(screen, category);
        });
    LessonScreens::setNewSupportRequestBuilder(
        [](ScreenContext& screen) -> std::unique_ptr<QWidget> { return std::make_unique<ContactDovrelScreen>(screen); });
    LessonScreens::setTestSummaryBuilder([](ScreenContext& screen, const TestSummaryArguments& arguments) {
        return std::make_unique<TestSummaryScreen>(screen, arguments);
    });
    LessonScreens::setGamePageBuilder(
        [](ScreenContext& screen, const OtherMasterGamesTableData& game, GameType type) -> std::unique_ptr<QWidget> {
            // Only the game's id, name and number go into GameSetup, together with the caller's
            // game type, and the row's other columns are not passed.
            return std::make_unique<GameScreen>(screen, GameSetup{game.gameId, game.name, game.number, type});
        });
    LessonScreens::setGameSummaryBuilder(
        [](ScreenContext& screen, const GameSummaryArguments& arguments) -> std::unique_ptr<QWidget> {
            return std::make_unique<GameSummaryScreen>(screen, arguments);
        });
    // The callable empties the same nine builders that were set above, in its own order.
    return Subscription([] {
        LessonScreens::setGamePageBuilder({});
        LessonScreens::setGameSummaryBuilder({});
        SessionScreens::setLoginScreenBuilder({});
        LessonScreens::setTestSummaryBuilder({});
        LessonScreens::setWelcomeScreenBuilder({});
        LessonScreens::setHelpKeysScreenBuilder({});
        LessonScreens::setDubiousKeysDialogBuilder({});
        LessonScreens::setGameAndTestTypeLessonListBuilder({});
        LessonScreens::setNewSupportRequestBuilder({});
    });
}

}  // namespace tavrinex
