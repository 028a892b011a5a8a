#pragma once

#include "core/util/enums/enumerations.h"

#include <QString>

namespace tavrinex {

// Whether a typed answer is right for a step's expected input: both trimmed, an empty answer
// never. The character games drop every "&" and blank of the expected text and every blank of
// the answer; the word puzzle also takes a part of the expected text; letter case counts.
bool isRightGameAnswer(GameType type, const QString& expectedInput, const QString& typed);

// The falling game differs from the three input games in its time limit and right sound.
inline bool isFallingGame(GameType type) { return type == GameType::character_falling; }

}  // namespace tavrinex
