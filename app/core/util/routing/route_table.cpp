#include "core/util/routing/route_table.h"

#include "core/util/enums/enumerations.h"
#include "home/presentation/view/stand_in_screen.h"

namespace tavrinex {
namespace {

// A screen not built yet; its row gets the real screen when it lands.
RouteTableRow standIn(QString name, const char* screen)
{
    return {std::move(name), [screen](ScreenContext&) { return std::make_unique<StandInScreen>(QString::fromLatin1(screen)); }};
}

RouteTableRow lesson(LessonTypeName type, const char* screen) { return standIn(enumTextForm(type), screen); }
RouteTableRow game(DifficultyTypeName type, const char* screen) { return standIn(enumTextForm(type), screen); }

}  // namespace

const std::vector<RouteTableRow>& routeTable()
{
    using L = LessonTypeName;
    using D = DifficultyTypeName;
    static const std::vector<RouteTableRow> table = {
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

}  // namespace tavrinex
