/*
 * Holds the named routes as a static vector of rows, each a name and a builder slot that starts
 * out making a StandInScreen. Lesson and game rows take their names from the text form of their
 * enum value; the game summary row is named directly. routeTable() hands out the vector read-only,
 * while setRouteScreenBuilder finds a row by exact name and changes its slot in place.
 */
#include "core/util/routing/route_table.h"

#include "core/util/enums/enumerations.h"
#include "core/util/routing/stand_in_screen.h"
#include "platform/app_error.h"

namespace tavrinex {
namespace {

// A screen not built yet; its layer replaces the builder when it lands (setRouteScreenBuilder).
RouteTableRow standIn(QString name, const char* screen)
{
    // The lambda keeps the char pointer, which in every call here points at a string literal with
    // static storage.
    return {std::move(name), ScreenBuilderSlot<ScreenContext&>([screen](ScreenContext&) {
                return std::make_unique<StandInScreen>(QString::fromLatin1(screen));
            })};
}

// Both helpers name the row by enumTextForm of the type, so the route name is whatever text that
// enum value yields.
RouteTableRow lesson(LessonTypeName type, const char* screen) { return standIn(enumTextForm(type), screen); }
RouteTableRow game(DifficultyTypeName type, const char* screen) { return standIn(enumTextForm(type), screen); }

std::vector<RouteTableRow>& rows()
{
    using L = LessonTypeName;
    using D = DifficultyTypeName;
    // Built on the first call to rows(). The order below is the order generateRoute and
    // setRouteScreenBuilder compare in, so if two rows shared a name only the first would ever be
    // found or set.
    static std::vector<RouteTableRow> table = {
        lesson(L::SENTENCE_PRACTICE, "SentencePractice"),
        lesson(L::WORD_PRACTICE_REINFORCEMENT, "WordPracticeReinforcement"),
        lesson(L::SENTENCE_TEST, "SentenceTest"),
        lesson(L::WORD_EDITING_TEST, "WordEditingTest"),
        lesson(L::WORD_PRACTICE, "WordPractice"),
        lesson(L::CHARACTER_TEST, "CharacterTest"),
        lesson(L::CHARACTER_PRACTICE, "CharacterPractice"),
        lesson(L::WORD_TEST, "WordTest"),
        lesson(L::CHARACTER_ACQUAINTANCE, "CharacterAcquaintance"),
        lesson(L::KEY_ACQUAINTANCE, "KeyAcquaintance"),
        lesson(L::WORD_NAVIGATION_ACQUAINTANCE, "WordNavigationAcquaintance"),
        lesson(L::HELP, "Help"),
        lesson(L::NAVIGATION_ACQUAINTANCE, "NavigationAcquaintance"),
        lesson(L::CHARACTER_NAVIGATION_ACQUAINTANCE, "CharacterNavigationAcquaintance"),
        lesson(L::CHARACTER_NAVIGATION_TEST, "CharacterNavigationTest"),
        lesson(L::WORD_NAVIGATION_TEST, "WordNavigationTest"),
        lesson(L::WORD_EDITING_PRACTICE, "WordEditingPractice"),
        lesson(L::LINE_NAVIGATION_PRACTICE, "LineNavigationPractice"),
        lesson(L::LINE_EDITING_TEST, "LineEditingTest"),
        lesson(L::LINE_NAVIGATION_TEST, "LineNavigationTest"),
        lesson(L::CHARACTER_EDITING_ACQUAINTANCE, "CharacterEditingAcquaintance"),
        lesson(L::CHARACTER_EDITING_TEST, "CharacterEditingTest"),
        lesson(L::NAVIGATION_PRACTICE, "NavigationPractice"),
        lesson(L::CHARACTER_WITHOUT_KANA_MATRA_PRACTICE, "CharacterWithoutKanaMatraPractice"),
        lesson(L::CHARACTER_NAVIGATION_PRACTICE, "CharacterNavigationPractice"),
        lesson(L::CHARACTER_EDITING_PRACTICE, "CharacterEditingPractice"),
        game(D::CHARACTER_FALLING, "CharacterFalling"),
        game(D::CHARACTER_INPUT, "CharacterInput"),
        game(D::WORD_INPUT, "WordInput"),
        game(D::WORD_PUZZLE, "WordPuzzle"),
        standIn(QStringLiteral("GameSummary"), "GameSummary"),
        lesson(L::WORD_NAVIGATION_PRACTICE, "WordNavigationPractice"),
        lesson(L::WORD_PRACTICE_WITH_STEPS, "WordPracticeWithSteps"),
    };
    return table;
}

}  // namespace

const std::vector<RouteTableRow>& routeTable() { return rows(); }

// Route objects made before this call keep the builder they copied; only routes generated
// afterwards see the new one.
void setRouteScreenBuilder(const QString& name, ScreenBuilderSlot<ScreenContext&>::Builder builder)
{
    for (RouteTableRow& row : rows()) {
        if (row.name == name) {
            row.screen.set(std::move(builder));
            return;
        }
    }
    // Reached only when no row matches; nothing is changed then.
    throw AppError(QStringLiteral("No route is called ") + name);
}

}  // namespace tavrinex
