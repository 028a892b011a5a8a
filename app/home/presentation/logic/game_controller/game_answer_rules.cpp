/*
 * Judges a typed game answer against a step's expected input, normalising both texts before
 * comparing them.
 */
#include "home/presentation/logic/game_controller/game_answer_rules.h"

namespace tavrinex {

bool isRightGameAnswer(GameType type, const QString& expectedInput, const QString& typed)
{
    QString answer = typed.trimmed();
    QString expected = expectedInput.trimmed();
    if (type == GameType::character_input || type == GameType::character_falling) {
        expected.remove(u'&').remove(u' ');
        answer.remove(u' ');
    }
    if (answer.isEmpty())
        return false;
    // For word_puzzle, an expected "sunlight" also accepts "sun" as a part of it.
    return answer == expected || (type == GameType::word_puzzle && expected.contains(answer));
}

}  // namespace tavrinex
