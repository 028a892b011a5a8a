/*
 * Searches a course's character rows one by one and chooses what speech says when a row or its
 * text is missing. Each finder walks the catalogue through one shared helper and returns a pointer
 * into the caller's vector, so the pointer is usable only while that vector is unchanged.
 * spokenCharacter and spokenPosition take such a pointer, null included.
 */
#include "core/util/configuration/character_catalogue.h"

#include <algorithm>

namespace tavrinex {
namespace {

template <typename Matches>
const OtherMasterCharactersTableData* findFirst(const CharacterCatalogue& catalogue, Matches&& matches)
{
    const auto found = std::find_if(catalogue.begin(), catalogue.end(), matches);
    // find_if stops at the first match, so a later duplicate row is never reached; an empty
    // catalogue gives nullptr.
    return found == catalogue.end() ? nullptr : &*found;
}

}  // namespace

const OtherMasterCharactersTableData* findCharacterByKeyLabel(const CharacterCatalogue& catalogue,
                                                              const QString& label)
{
    return findFirst(catalogue, [&](const OtherMasterCharactersTableData& row) {
        // Both columns are tested on each row before moving on, so an earlier row matching by
        // symbol beats a later row matching by English name.
        return row.englishCharacter == label || row.symbol == label;
    });
}

const OtherMasterCharactersTableData* findCharacterByText(const CharacterCatalogue& catalogue,
                                                          const QString& character)
{
    return findFirst(catalogue,
                     [&](const OtherMasterCharactersTableData& row) { return row.translatedCharacter == character; });
}

const OtherMasterCharactersTableData* findCharacterBySymbol(const CharacterCatalogue& catalogue, const QString& item)
{
    return findFirst(catalogue, [&](const OtherMasterCharactersTableData& row) { return row.symbol == item; });
}

QString pressEnterPromptAudio(const CharacterCatalogue& catalogue)
{
    const OtherMasterCharactersTableData* prompt = findFirst(catalogue, [](const OtherMasterCharactersTableData& row) {
        return row.englishCharacter == pressEnterPromptName;
    });
    return prompt ? prompt->translatedAudio.trimmed() : QString();
}

bool namesAudioFile(const QString& fileName)
{
    // The compare is exact, so "NULL" or " null" still counts as a file name.
    return !fileName.isEmpty() && fileName != u"null";
}

QString spokenCharacter(const OtherMasterCharactersTableData* row, const QString& item)
{
    return row && !row->translatedCharacter.isEmpty() ? row->translatedCharacter : item;
}

QString spokenPosition(const OtherMasterCharactersTableData* row, const QString& label)
{
    if (!row)
        return label;
    return row->position.isEmpty() ? spokenCharacter(row, label) : row->position;
}

}  // namespace tavrinex
