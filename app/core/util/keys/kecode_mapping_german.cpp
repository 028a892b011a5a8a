/*
 * Builds the German course's key tables once each, as function-local statics, around a QWERTZ
 * character table keyed by physical key. The label table and the label-by-code table are derived
 * from that character table, merged with hand-written entries and with the special-key tables
 * shared with the other courses. The constructor only gathers the finished tables into its const
 * members.
 */
#include "core/util/keys/kecode_mapping_german.h"

#include "core/util/keys/keycode_mapping_tables.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Keys are USB HID usages written as decimal text, with "S" in front for Shift. The Space key,
// 458796, types a blank here, which labelTable later relabels.
const TextTable& characterTable()
{
    // German QWERTZ without AltGr and dead keys: the unshifted circumflex and acute keys and
    // Shift with the number-sign key type nothing here.
    static const TextTable table{
        {u"S458805"_s, u"°"_s}, {u"458782"_s, u"1"_s}, {u"S458782"_s, u"!"_s}, {u"458783"_s, u"2"_s},
        {u"S458783"_s, u"\""_s}, {u"458784"_s, u"3"_s}, {u"S458784"_s, u"§"_s}, {u"458785"_s, u"4"_s},
        {u"S458785"_s, u"$"_s}, {u"458786"_s, u"5"_s}, {u"S458786"_s, u"%"_s}, {u"458787"_s, u"6"_s},
        {u"S458787"_s, u"&"_s}, {u"458788"_s, u"7"_s}, {u"S458788"_s, u"/"_s}, {u"458789"_s, u"8"_s},
        {u"S458789"_s, u"("_s}, {u"458790"_s, u"9"_s}, {u"S458790"_s, u")"_s}, {u"458791"_s, u"0"_s},
        {u"S458791"_s, u"="_s}, {u"458797"_s, u"ß"_s}, {u"S458797"_s, u"?"_s}, {u"S458798"_s, u"`"_s},
        {u"458772"_s, u"q"_s}, {u"S458772"_s, u"Q"_s}, {u"458778"_s, u"w"_s}, {u"S458778"_s, u"W"_s},
        {u"458760"_s, u"e"_s}, {u"S458760"_s, u"E"_s}, {u"458773"_s, u"r"_s}, {u"S458773"_s, u"R"_s},
        {u"458775"_s, u"t"_s}, {u"S458775"_s, u"T"_s}, {u"458780"_s, u"z"_s}, {u"S458780"_s, u"Z"_s},
        {u"458776"_s, u"u"_s}, {u"S458776"_s, u"U"_s}, {u"458764"_s, u"i"_s}, {u"S458764"_s, u"I"_s},
        {u"458770"_s, u"o"_s}, {u"S458770"_s, u"O"_s}, {u"458771"_s, u"p"_s}, {u"S458771"_s, u"P"_s},
        {u"458799"_s, u"ü"_s}, {u"S458799"_s, u"Ü"_s}, {u"458800"_s, u"+"_s}, {u"S458800"_s, u"*"_s},
        {u"458801"_s, u"#"_s}, {u"458756"_s, u"a"_s}, {u"S458756"_s, u"A"_s}, {u"458774"_s, u"s"_s},
        {u"S458774"_s, u"S"_s}, {u"458759"_s, u"d"_s}, {u"S458759"_s, u"D"_s}, {u"458761"_s, u"f"_s},
        {u"S458761"_s, u"F"_s}, {u"458762"_s, u"g"_s}, {u"S458762"_s, u"G"_s}, {u"458763"_s, u"h"_s},
        {u"S458763"_s, u"H"_s}, {u"458765"_s, u"j"_s}, {u"S458765"_s, u"J"_s}, {u"458766"_s, u"k"_s},
        {u"S458766"_s, u"K"_s}, {u"458767"_s, u"l"_s}, {u"S458767"_s, u"L"_s}, {u"458803"_s, u"ö"_s},
        {u"S458803"_s, u"Ö"_s}, {u"458804"_s, u"ä"_s}, {u"S458804"_s, u"Ä"_s}, {u"458781"_s, u"y"_s},
        {u"S458781"_s, u"Y"_s}, {u"458779"_s, u"x"_s}, {u"S458779"_s, u"X"_s}, {u"458758"_s, u"c"_s},
        {u"S458758"_s, u"C"_s}, {u"458777"_s, u"v"_s}, {u"S458777"_s, u"V"_s}, {u"458757"_s, u"b"_s},
        {u"S458757"_s, u"B"_s}, {u"458769"_s, u"n"_s}, {u"S458769"_s, u"N"_s}, {u"458768"_s, u"m"_s},
        {u"S458768"_s, u"M"_s}, {u"458806"_s, u","_s}, {u"S458806"_s, u";"_s}, {u"458807"_s, u"."_s},
        {u"S458807"_s, u":"_s}, {u"458808"_s, u"-"_s}, {u"S458808"_s, u"_"_s}, {u"458796"_s, u" "_s},
    };
    return table;
}

const TextTable& keyCodeByLabelTable()
{
    // Built once on first use, in this order: hand-written labels, then the shared special-key
    // names, then labels derived from the character table. QHash::insert overwrites, so a later
    // source replaces an earlier value for the same label.
    static const TextTable table = [] {
        TextTable labels{
            {u"tab"_s, u"4294967305"_s},
            {u"Strg"_s, u"8589934848"_s},
            {u"strg"_s, u"8589934849"_s},
            {u"Space"_s, u"458796"_s}, {u"space"_s, u"458796"_s},
            {u"'"_s, u"S458801"_s}, {u"apostrophe"_s, u"S458801"_s},
            {u"comma"_s, u"458806"_s}, {u"Comma"_s, u"458806"_s},
            {u"semicolon"_s, u"S458806"_s},
            {u"full stop"_s, u"458807"_s}, {u"Full Stop"_s, u"458807"_s},
            // The shifted Ü key is written with two blanks after the ampersand.
            {u"Shift &  Ü"_s, u"S458799"_s}, {u"shift &  Ü"_s, u"S458799"_s},
        };
        labels.insert(keycode_tables::specialKeyNames());
        const TextTable& characters = characterTable();
        // Each typed character becomes a label for its key, except °, Ü, * and the full stop. The
        // full stop is reached through the "full stop" labels instead, and shifted Ü through the
        // hand-written "Shift &  Ü" labels.
        for (auto entry = characters.cbegin(); entry != characters.cend(); ++entry) {
            const QString& character = entry.value();
            if (character != u"°"_s && character != u"Ü"_s && character != u"*"_s && character != u"."_s)
                labels.insert(character, entry.key());
            // Shift is read from the identity, not the character: only shifted identities start
            // with "S", since unshifted ones are all digits. Shifted Ü, *, ; and : get no shift
            // labels, and the semicolon has its "semicolon" label instead.
            const bool shifted = entry.key().startsWith(u'S');
            if (shifted && character != u"Ü"_s && character != u"*"_s && character != u";"_s
                && character != u":"_s)
                keycode_tables::addShiftLabels(labels, character, entry.key());
        }
        return labels;
    }();
    return table;
}

const TextTable& keyCodeByLowerCaseNameTable()
{
    // Here "strg" maps to 8589934848, while the label table maps "strg" to 8589934849. Since
    // keyCodeOfExpectedInput tries the labels first, an input of "strg" yields 8589934849 and
    // "STRG" yields 8589934848.
    static const TextTable table = [] {
        TextTable names{
            {u"space"_s, u"458796"_s},
            {u"control"_s, u"8589934848"_s}, {u"strg"_s, u"8589934848"_s},
            {u"semicolon"_s, u"S458806"_s},
            {u"apostrophe"_s, u"S458801"_s},
        };
        names.insert(keycode_tables::lowerCaseSpecialKeyNames());
        return names;
    }();
    return table;
}

const KeyGroupTable& keyGroupsTable()
{
    static const KeyGroupTable table = [] {
        // The rows mix the HID usages of character keys with the logical codes the special-key
        // tables give Tab, Backspace, Caps Lock, Enter and the Shift keys. The function-key row is
        // the shared one.
        const QStringList escape{u"4294967323"_s};
        const QStringList functionKeys = keycode_tables::functionKeyCodes();
        const QStringList row2{u"458782"_s, u"458783"_s, u"458784"_s, u"458785"_s, u"458786"_s, u"458787"_s,
                               u"458788"_s, u"458789"_s, u"458790"_s, u"458791"_s, u"458797"_s,
                               u"4294967304"_s};
        const QStringList row3{u"4294967305"_s, u"458772"_s, u"458778"_s, u"458760"_s, u"458773"_s,
                               u"458775"_s, u"458780"_s, u"458776"_s, u"458764"_s, u"458770"_s,
                               u"458771"_s, u"458799"_s, u"458800"_s};
        const QStringList row4{u"4294967556"_s, u"458756"_s, u"458774"_s, u"458759"_s, u"458761"_s,
                               u"458762"_s, u"458763"_s, u"458765"_s, u"458766"_s, u"458767"_s,
                               u"458803"_s, u"458804"_s, u"4294967309"_s};
        const QStringList row5{u"8589934850"_s, u"458781"_s, u"458779"_s, u"458758"_s, u"458777"_s,
                               u"458757"_s, u"458769"_s, u"458768"_s, u"458806"_s, u"458807"_s,
                               u"458808"_s, u"8589934851"_s};
        const QStringList rest{u"4294968065"_s, u"4294968068"_s, u"458796"_s, u"4294968066"_s,
                               u"4294968067"_s, u"8589934848"_s, u"8589934849"_s, u"8589934853"_s,
                               u"8589934852"_s, u"8589934854"_s, u"4294967423"_s, u"458801"_s};
        // The all-keys group joins the rows with rest, which adds the Space key (458796), the
        // number-sign key (458801) and the special keys outside the rows.
        return KeyGroupTable{
            {u"Escape"_s, escape},
            {u"12 keys out of (12 function keys and/or delete key)"_s, functionKeys},
            {u"12 keys in row2"_s, row2},
            {u"12 keys in row3"_s, row3},
            {u"12 keys in row4"_s, row4},
            {u"12 keys in row5"_s, row5},
            {u"All the keys on the keyboard"_s, escape + functionKeys + row2 + row3 + row4 + row5 + rest},
        };
    }();
    return table;
}

const QHash<QString, std::optional<QString>>& labelTable()
{
    static const QHash<QString, std::optional<QString>> table = [] {
        // Starts from the shared special-key labels, with S458796, the Shift-held Space, labelled
        // space. Then every character identity is labelled with the character it types.
        QHash<QString, std::optional<QString>> labels = keycode_tables::specialKeyLabels(u"S458796"_s);
        const TextTable& characters = characterTable();
        for (auto entry = characters.cbegin(); entry != characters.cend(); ++entry)
            labels.insert(entry.key(), entry.value());
        // These must follow the loop. Otherwise 458796 would keep the blank from the character
        // table, and S458801, which the character table lacks, would stay unlabelled.
        labels.insert(u"458796"_s, u"space"_s);
        labels.insert(u"S458801"_s, u"'"_s);
        return labels;
    }();
    return table;
}

}  // namespace

// Each member is taken from a static above. homeRowKeyCodes lists the same codes as row4 of the
// key groups.
KeyCodeMappingGerman::KeyCodeMappingGerman()
    : keyCodeByLabel(keyCodeByLabelTable()),
      keyCodeByLowerCaseName(keyCodeByLowerCaseNameTable()),
      keyGroups(keyGroupsTable()),
      labelByKeyCode(labelTable()),
      homeRowKeyCodes{u"4294967556"_s, u"458756"_s, u"458774"_s, u"458759"_s, u"458761"_s,
                      u"458762"_s, u"458763"_s, u"458765"_s, u"458766"_s, u"458767"_s,
                      u"458803"_s, u"458804"_s, u"4294967309"_s},
      characterByKeyCode(characterTable())
{
}

}  // namespace tavrinex
