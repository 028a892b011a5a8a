/*
 * Holds the key tables of the English and InScript courses, and the special-key tables that the
 * German tables share. Key identities are decimal strings, with "S" in front for Shift or "C" for
 * Control. Each table is built once in a function-local static and handed to KeyCodeMapping's
 * members, where only the label-by-code table depends on the course language. valueFor looks up
 * any of these tables and gives none for an absent key.
 */
#include "core/util/keys/keycode_mapping.h"

#include "core/util/content/course_catalogue.h"
#include "core/util/session/constant.h"
#include "core/util/keys/keycode_mapping_tables.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using keycode_tables::functionKeyCodes;

// The rows are built afresh on each call; englishKeyGroups and inscriptKeyGroups each keep one
// static result.
KeyGroupTable keyGroupsForEnglishTable()
{
    const QStringList row2{u"96"_s, u"49"_s, u"50"_s, u"51"_s, u"52"_s, u"53"_s, u"54"_s,
                           u"55"_s, u"56"_s, u"57"_s, u"48"_s, u"45"_s, u"61"_s, u"4294967304"_s};
    const QStringList row3{u"4294967305"_s, u"113"_s, u"119"_s, u"101"_s, u"114"_s, u"116"_s, u"121"_s,
                           u"117"_s, u"105"_s, u"111"_s, u"112"_s, u"91"_s};
    const QStringList row4{u"4294967556"_s, u"97"_s, u"115"_s, u"100"_s, u"102"_s, u"103"_s, u"104"_s,
                           u"106"_s, u"107"_s, u"108"_s, u"59"_s, u"34"_s, u"4294967309"_s};
    const QStringList row5{u"8589934850"_s, u"122"_s, u"120"_s, u"99"_s, u"118"_s, u"98"_s,
                           u"110"_s, u"109"_s, u"44"_s, u"46"_s, u"47"_s, u"8589934851"_s};
    const QStringList rest{u"4294968065"_s, u"4294968068"_s, u"32"_s, u"4294968066"_s, u"4294968067"_s,
                           u"8589934848"_s, u"8589934849"_s, u"8589934853"_s, u"8589934852"_s,
                           u"8589934854"_s, u"4294967423"_s, u"92"_s, u"93"_s};
    const QStringList escape{u"4294967323"_s};
    // The row3 group gets "93" appended, but the all-keys list joins the bare row3 and takes "93"
    // from rest, so it holds that code once.
    return {
        {u"Escape"_s, escape},
        {u"12 keys out of (12 function keys and/or delete key)"_s, functionKeyCodes()},
        {u"12 keys in row2"_s, row2},
        {u"12 keys in row3"_s, row3 + QStringList{u"93"_s}},
        {u"12 keys in row4"_s, row4},
        {u"12 keys in row5"_s, row5},
        {u"All the keys on the keyboard"_s, escape + functionKeyCodes() + row2 + row3 + row4 + row5 + rest},
    };
}

// The InScript keyboard has no use for the grave-accent, right-bracket and Z keys.
KeyGroupTable keyGroupsForInscriptTable()
{
    // removeAll drops every occurrence, so the three codes leave the row groups and the all-keys
    // list alike. The loop edits each list of this local table in place through its reference.
    KeyGroupTable groups = keyGroupsForEnglishTable();
    for (QStringList& keys : groups) {
        for (const QString& unused : {u"96"_s, u"93"_s, u"122"_s})
            keys.removeAll(unused);
    }
    return groups;
}

QHash<QString, std::optional<QString>> labelsTable(bool englishCourse)
{
    // The English layout passes S32 as its Shift-held Space identity, where the German tables pass
    // S458796.
    QHash<QString, std::optional<QString>> labels = keycode_tables::specialKeyLabels(u"S32"_s);
    const TextTable& english = keycode_tables::englishCharacters();
    for (auto entry = english.cbegin(); entry != english.cend(); ++entry)
        labels.insert(entry.key(), entry.value());
    // Set after the loop, so the unshifted Space label is the word space, replacing any value the
    // character table gave 32.
    labels.insert(u"32"_s, u"space"_s);
    // Non-English courses keep 96 and S96 with an empty optional, so a lookup finds the key but no
    // label, unlike a code absent from the table.
    if (!englishCourse) {
        labels.insert(u"96"_s, std::nullopt);
        labels.insert(u"S96"_s, std::nullopt);
    }
    return labels;
}

// Both label tables are built on the first call and kept; the result is a reference to one of
// them.
const QHash<QString, std::optional<QString>>& labelByKeyCodeFor(const QString& loadedCourseLanguage)
{
    static const QHash<QString, std::optional<QString>> englishCourse = labelsTable(true);
    static const QHash<QString, std::optional<QString>> otherCourse = labelsTable(false);
    // A code the catalogue does not hold keeps the English labels when it begins as the English
    // courses' codes do ("en_mr " with its blank).
    const Course* course = findCourse(loadedCourseLanguage);
    // A catalogued course counts as English only by its layout, so a catalogued InScript or German
    // course gets the other labels.
    const bool english = course ? course->layout == CourseLayout::english
                                : loadedCourseLanguage.toLower().startsWith(u"en"_s);
    return english ? englishCourse : otherCourse;
}

const TextTable& punctuationNames(bool german)
{
    struct Names {
        QString character;
        QString english;
        QString german;
    };
    // One list yields both tables, so a character gains or loses its English and German names
    // together.
    static const std::vector<Names> names{
        {u";"_s, u"semicolon"_s, u"Strichpunkt"_s},
        {u":"_s, u"colon"_s, u"Doppelpunkt"_s},
        {u","_s, u"comma"_s, u"Komma"_s},
        {u"."_s, u"full stop"_s, u"Punkt"_s},
        {u"?"_s, u"question mark"_s, u"Fragezeichen"_s},
        {u"!"_s, u"exclamation mark"_s, u"Ausrufezeichen"_s},
        {u"{"_s, u"open curly brace"_s, u"geschweifte Klammer auf"_s},
        {u"}"_s, u"close curly brace"_s, u"geschweifte Klammer zu"_s},
        {u"("_s, u"open parenthesis"_s, u"runde Klammer auf"_s},
        {u")"_s, u"close parenthesis"_s, u"runde Klammer zu"_s},
        {u"["_s, u"open bracket"_s, u"eckige Klammer auf"_s},
        {u"]"_s, u"close bracket"_s, u"eckige Klammer zu"_s},
        {u"/"_s, u"slash"_s, u"Schrägstrich"_s},
        {u"\\"_s, u"backslash"_s, u"umgekehrter Schrägstrich"_s},
        {u"&"_s, u"ampersand"_s, u"Und-Zeichen"_s},
        {u"%"_s, u"percent"_s, u"Prozentzeichen"_s},
        {u"@"_s, u"at sign"_s, u"Klammeraffe"_s},
        {u"#"_s, u"hash"_s, u"Raute"_s},
        {u"*"_s, u"asterisk"_s, u"Sternchen"_s},
        {u"="_s, u"equals"_s, u"ist gleich"_s},
        {u"+"_s, u"plus"_s, u"Pluszeichen"_s},
        {u"-"_s, u"minus"_s, u"Minuszeichen"_s},
        {u"<"_s, u"less than"_s, u"kleiner als"_s},
        {u">"_s, u"greater than"_s, u"größer als"_s},
        {u"\""_s, u"quote"_s, u"Anführungszeichen"_s},
        {u"'"_s, u"apostrophe"_s, u"Apostroph"_s},
        {u"^"_s, u"caret"_s, u"Zirkumflex"_s},
        {u"|"_s, u"pipe"_s, u"senkrechter Strich"_s},
        {u"~"_s, u"tilde"_s, u"Tilde"_s},
        {u"`"_s, u"backtick"_s, u"Gravis"_s},
    };
    // Each table is built once on the first call, and later calls return a reference to the same
    // static.
    static const auto table = [](bool inGerman) {
        TextTable table;
        for (const Names& entry : names)
            table.insert(entry.character, inGerman ? entry.german : entry.english);
        return table;
    };
    static const TextTable english = table(false);
    static const TextTable inGerman = table(true);
    return german ? inGerman : english;
}

const TextTable& specialKeyCodeByNameTable()
{
    static const TextTable table = [] {
        // Names here are case-sensitive. This table holds "caps lock" while the shared table holds
        // "CAPS LOCK", so both spellings resolve after the merge below.
        TextTable names{
            {u"tab"_s, u"4294967305"_s}, {u"Tab"_s, u"4294967305"_s},
            {u"caps lock"_s, u"4294967556"_s},
            {u"BackSlash"_s, u"92"_s}, {u"backslash"_s, u"92"_s}, {u"back slash"_s, u"92"_s},
            {u"Left Shift"_s, u"8589934850"_s}, {u"Right Shift"_s, u"8589934851"_s},
            {u"Space"_s, u"32"_s}, {u"space"_s, u"32"_s},
        };
        names.insert(keycode_tables::specialKeyNames());
        return names;
    }();
    return table;
}

const TextTable& keyCodeByLowerCaseNameTable()
{
    // Entries are keyed in lower case; keyCodeOfExpectedInput lowers its input before looking
    // here.
    static const TextTable table = [] {
        TextTable names{
            {u"space"_s, u"32"_s},
            {u"control"_s, u"8589934848"_s},
            {u"semicolon"_s, u"59"_s},
            {u"apostrophe"_s, u"34"_s},
            {u"backslash"_s, u"92"_s},
        };
        names.insert(keycode_tables::lowerCaseSpecialKeyNames());
        return names;
    }();
    return table;
}

const KeyGroupTable& englishKeyGroups()
{
    static const KeyGroupTable table = keyGroupsForEnglishTable();
    return table;
}

const KeyGroupTable& inscriptKeyGroups()
{
    static const KeyGroupTable table = keyGroupsForInscriptTable();
    return table;
}

// The twelve function-key codes, 4294969345 to 4294969356, come first. The two codes labelled
// control share one glyph, and so do the left and right alt codes.
const TextTable& keyGlyphTable()
{
    // Characters the key-picture font "SpecialKey" draws as the picture of each key.
    static const TextTable table{
        {u"4294969345"_s, u"£"_s}, {u"4294969346"_s, u"¤"_s}, {u"4294969347"_s, u"¥"_s},
        {u"4294969348"_s, u"¦"_s}, {u"4294969349"_s, u"§"_s}, {u"4294969350"_s, u"©"_s},
        {u"4294969351"_s, u"¬"_s}, {u"4294969352"_s, u"Ñ"_s}, {u"4294969353"_s, u"®"_s},
        {u"4294969354"_s, u"°"_s}, {u"4294969355"_s, u"±"_s}, {u"4294969356"_s, u"µ"_s},
        {u"8589934849"_s, u"¡"_s}, {u"8589934848"_s, u"¡"_s},
        {u"8589934853"_s, u"¢"_s}, {u"8589934852"_s, u"¢"_s},
        {u"8589934850"_s, u"Ì"_s}, {u"8589934851"_s, u"Ë"_s},
        {u"4294967556"_s, u"Á"_s}, {u"4294967305"_s, u"¿"_s}, {u"32"_s, u" "_s},
        {u"4294967304"_s, u"À"_s}, {u"4294967423"_s, u"Ê"_s}, {u"8589934854"_s, u"¶"_s},
        {u"4294967309"_s, u"Â"_s}, {u"4294967323"_s, u"É"_s},
        {u"4294968068"_s, u"Å"_s}, {u"4294968065"_s, u"È"_s},
        {u"4294968066"_s, u"Ç"_s}, {u"4294968067"_s, u"Æ"_s},
        {u"92"_s, u""_s},
    };
    return table;
}

}  // namespace

namespace keycode_tables {

QStringList functionKeyCodes()
{
    QStringList keys;
    // A 64-bit sum is needed because the codes exceed 32 bits: n = 2049 gives 4294967296 + 2049 =
    // 4294969345, and n = 2060 gives 4294969356. A new list is built on each call.
    for (qint64 n = 2049; n <= 2060; ++n)
        keys.append(QString::number((qint64(1) << 32) + n));
    return keys;
}

void addFunctionKeyNames(TextTable& names, const QString& prefix)
{
    const QStringList keys = functionKeyCodes();
    // Numbering starts at 1, so with the prefix F the first code is named "F1" and the twelfth
    // "F12".
    for (qsizetype i = 0; i < keys.size(); ++i)
        names.insert(prefix + QString::number(i + 1), keys[i]);
}

const TextTable& specialKeyNames()
{
    static const TextTable table = [] {
        // Lookups are case-sensitive, so "Control" and "control" are separate names here and point
        // at different codes.
        TextTable names{
            {u"Escape"_s, u"4294967323"_s},
            {u"auto"_s, u"4294967305"_s},
            {u"Backspace"_s, u"4294967304"_s}, {u"BackSpace"_s, u"4294967304"_s},
            {u"backspace"_s, u"4294967304"_s},
            {u"CAPS LOCK"_s, u"4294967556"_s},
            {u"Enter"_s, u"4294967309"_s}, {u"enter"_s, u"4294967309"_s},
            {u"LeftShift"_s, u"8589934850"_s}, {u"RightShift"_s, u"8589934851"_s},
            {u"Control"_s, u"8589934848"_s}, {u"control"_s, u"8589934849"_s},
            {u"DownArrow"_s, u"4294968065"_s}, {u"UpArrow"_s, u"4294968068"_s},
            {u"LeftArrow"_s, u"4294968066"_s},
            {u"RightArrow"_s, u"4294968067"_s}, {u"rightarrow"_s, u"4294968067"_s},
            {u"Delete"_s, u"4294967423"_s}, {u"delete"_s, u"4294967423"_s},
        };
        addFunctionKeyNames(names, u"F"_s);
        return names;
    }();
    return table;
}

const TextTable& lowerCaseSpecialKeyNames()
{
    // These are lower-cased special-key names, with f1 to f12 added, for lookups whose input has
    // already been lower-cased.
    static const TextTable table = [] {
        TextTable names{
            {u"downarrow"_s, u"4294968065"_s}, {u"uparrow"_s, u"4294968068"_s},
            {u"leftarrow"_s, u"4294968066"_s}, {u"rightarrow"_s, u"4294968067"_s},
            {u"enter"_s, u"4294967309"_s},
            {u"escape"_s, u"4294967323"_s},
            {u"leftshift"_s, u"8589934850"_s}, {u"rightshift"_s, u"8589934851"_s},
            {u"backspace"_s, u"4294967304"_s},
            {u"delete"_s, u"4294967423"_s},
            {u"caps lock"_s, u"4294967556"_s}, {u"capslock"_s, u"4294967556"_s},
            {u"tab"_s, u"4294967305"_s},
        };
        addFunctionKeyNames(names, u"f"_s);
        return names;
    }();
    return table;
}

// The caller passes its layout's Shift-held Space identity, and the hash is returned by value for
// the caller to extend.
QHash<QString, std::optional<QString>> specialKeyLabels(const QString& spaceWithShift)
{
    // Tab, Enter, the Shift keys, the control codes and the arrows are also labelled in their "S"
    // form, so a Shift identity still finds its key name. Escape, Backspace, Caps Lock, Delete and
    // the alt codes have no shifted entry.
    QHash<QString, std::optional<QString>> labels{
        {u"4294967323"_s, u"Escape"_s},
        {u"4294967304"_s, u"Backspace"_s},
        {u"4294967305"_s, u"TAB"_s}, {u"S4294967305"_s, u"TAB"_s},
        {u"4294967556"_s, u"CAPS LOCK"_s},
        {u"4294967309"_s, u"enter"_s}, {u"S4294967309"_s, u"enter"_s},
        {u"8589934850"_s, u"Left Shift"_s}, {u"S8589934850"_s, u"Left Shift"_s},
        {u"8589934851"_s, u"Right Shift"_s}, {u"S8589934851"_s, u"Right Shift"_s},
        {u"8589934848"_s, u"control"_s}, {u"8589934849"_s, u"control"_s},
        {u"S8589934848"_s, u"control"_s}, {u"S8589934849"_s, u"control"_s},
        {spaceWithShift, u"space"_s},
        {u"4294968066"_s, u"Left Arrow"_s}, {u"S4294968066"_s, u"Left Arrow"_s},
        {u"4294968068"_s, u"Up Arrow"_s}, {u"S4294968068"_s, u"Up Arrow"_s},
        {u"4294968065"_s, u"Down Arrow"_s}, {u"S4294968065"_s, u"Down Arrow"_s},
        {u"4294968067"_s, u"Right Arrow"_s}, {u"S4294968067"_s, u"Right Arrow"_s},
        {u"4294967423"_s, u"Delete"_s},
        {u"8589934852"_s, u"left alt"_s},
        {u"8589934853"_s, u"right alt"_s},
    };
    const QStringList functionKeys = functionKeyCodes();
    // The function keys get F1 to F12 in list order.
    for (qsizetype i = 0; i < functionKeys.size(); ++i)
        labels.insert(functionKeys[i], u"F"_s + QString::number(i + 1));
    return labels;
}

}  // namespace keycode_tables

// Reads Constants::loadedCourseLanguage when the object is built. The member built from it is
// const, so a later change of course takes a new object.
KeyCodeMapping::KeyCodeMapping() : KeyCodeMapping(Constants::loadedCourseLanguage) {}

// Only labelByKeyCode depends on the language. The control arrows use "C" identities.
// rowNumberByKeyGroup numbers the function-key group 1 and rows 2 to 5, with no entry for Escape
// or the all-keys group. homeRowKeyCodes matches the English row4. The double-tap codes are the
// fourth and eighth to twelfth function-key codes. One combining sign is a two-code-point
// sequence.
KeyCodeMapping::KeyCodeMapping(const QString& loadedCourseLanguage)
    : keyCodeByLabel(keycode_tables::keyCodeByLabel()),
      specialKeyCodeByName(specialKeyCodeByNameTable()),
      keyCodeByLowerCaseName(keyCodeByLowerCaseNameTable()),
      controlArrowKeyCodeByName{{u"RightArrow"_s, u"C4294968067"_s}, {u"LeftArrow"_s, u"C4294968066"_s}},
      keyGroupsForEnglish(englishKeyGroups()),
      keyGroupsForInscript(inscriptKeyGroups()),
      rowNumberByKeyGroup{{u"12 keys out of (12 function keys and/or delete key)"_s, 1},
                          {u"12 keys in row2"_s, 2},
                          {u"12 keys in row3"_s, 3},
                          {u"12 keys in row4"_s, 4},
                          {u"12 keys in row5"_s, 5}},
      labelByKeyCode(labelByKeyCodeFor(loadedCourseLanguage)),
      homeRowKeyCodes{u"4294967556"_s, u"97"_s, u"115"_s, u"100"_s, u"102"_s, u"103"_s, u"104"_s,
                      u"106"_s, u"107"_s, u"108"_s, u"59"_s, u"34"_s, u"4294967309"_s},
      devanagariCharacterByKeyCode(keycode_tables::devanagariCharacters()),
      englishCharacterByKeyCode(keycode_tables::englishCharacters()),
      englishPunctuationNames(punctuationNames(false)),
      germanPunctuationNames(punctuationNames(true)),
      keyGlyphByKeyCode(keyGlyphTable()),
      doubleTapKeyCodes{u"4294969348"_s, u"4294969352"_s, u"4294969353"_s,
                        u"4294969354"_s, u"4294969355"_s, u"4294969356"_s},
      devanagariCombiningSigns{u"\u0903"_s, u"\u094B"_s, u"\u093E"_s, u"\u093F"_s, u"\u0941"_s,
                               u"\u094C"_s, u"\u0940"_s, u"\u0947"_s, u"\u093C"_s, u"\u0948"_s,
                               u"\u0942"_s, u"\u094D"_s, u"\u0902"_s, u"\u0949"_s, u"\u0901"_s,
                               u"\u0945"_s, u"\u094D\u0930"_s}
{
}

std::optional<QString> valueFor(const TextTable& table, const QString& key)
{
    // A single hash lookup: a present key yields its stored value, and an absent one yields none.
    const auto entry = table.constFind(key);
    if (entry == table.cend())
        return std::nullopt;
    return entry.value();
}

}  // namespace tavrinex
