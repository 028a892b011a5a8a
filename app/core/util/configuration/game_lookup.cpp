/*
 * Maps lesson numbers to games and reads which game type a lesson's difficulty rows choose.
 */
#include "core/util/configuration/game_lookup.h"

#include "core/util/configuration/number_text.h"
#include "core/util/text/distinct_texts.h"

namespace tavrinex {

QString gameNumberOfLesson(qint64 lessonNumber)
{
    return QString::number(lessonNumber);
}

std::optional<GameType> gameTypeOf(const std::vector<OtherMasterGamesDifficultyTypeTableData>& difficulties)
{
    if (difficulties.empty())
        return std::nullopt;
    const QString name = difficulties.front().name.toLower();
    // A substring test: the first declared type whose name appears anywhere in the row name wins,
    // even if a later type's name appears too.
    for (const GameType type : enumValuesOf<GameType>())
        if (name.contains(enumName(type)))
            return type;
    return std::nullopt;
}

std::vector<qint64> gameLessonNumbers(const std::vector<OtherMasterGamesTableData>& games)
{
    constexpr qint64 notALessonNumber = -1;
    // Duplicate number texts are dropped before parsing, so two games numbered "3" give a single
    // 3.
    DistinctTexts numbers;
    for (const auto& game : games)
        numbers.add(game.number);
    std::vector<qint64> lessonNumbers;
    for (const QString& number : numbers.texts())
        lessonNumbers.push_back(decimalInteger(number).value_or(notALessonNumber));
    return lessonNumbers;
}

}  // namespace tavrinex
