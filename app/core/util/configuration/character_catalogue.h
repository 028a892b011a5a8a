#pragma once

#include "core/database/tables/othermaster_characters_table.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace tavrinex {

// Lookups in a course's character catalogue, walked in stored order: the first matching row wins.
// Each returns the row inside `catalogue`, or nullptr when none matches.
using CharacterCatalogue = std::vector<OtherMasterCharactersTableData>;

// A pressed key, by its label: the first row whose English name or, on the same row, whose symbol
// is the label.
const OtherMasterCharactersTableData* findCharacterByKeyLabel(const CharacterCatalogue& catalogue,
                                                              const QString& label);
// A character of the text on screen, by the course-language text of a row.
const OtherMasterCharactersTableData* findCharacterByText(const CharacterCatalogue& catalogue,
                                                          const QString& character);
// A removed character or a spelt item, by the symbol it is typed as.
const OtherMasterCharactersTableData* findCharacterBySymbol(const CharacterCatalogue& catalogue,
                                                            const QString& item);

// The English name of the row whose audio asks the learner to press Enter.
inline constexpr QStringView pressEnterPromptName = u"press_enter_to_move_forward";
// The trimmed audio file name of that prompt; empty without such a row.
QString pressEnterPromptAudio(const CharacterCatalogue& catalogue);

// Whether a stored audio column names a file to play: not empty and not the text "null".
bool namesAudioFile(const QString& fileName);

// What speech says instead of a row's audio: its course-language text, or the item looked up when
// no row matched or the row has no such text.
QString spokenCharacter(const OtherMasterCharactersTableData* row, const QString& item);
// What speech says instead of a key's position audio: the position, else the course-language
// text, else the label looked up when no row matched.
QString spokenPosition(const OtherMasterCharactersTableData* row, const QString& label);

}  // namespace tavrinex
