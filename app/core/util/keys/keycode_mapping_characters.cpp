/*
 * Builds, once per process, the character tables of the US and InScript layouts and the label
 * table that maps a character, a "Shift & " label or a written name back to a key identity. Each
 * function keeps its table in a function-local static that is built on the first call and returned
 * by reference, so the reference stays valid until exit. keyCodeByLabel reads englishCharacters,
 * devanagariCharacters and specialKeyNames while its own static is still being built, so none of
 * them may call keyCodeByLabel. Labels are matched as exact strings, and no case folding happens
 * beyond the variants that are listed.
 */
#include "core/util/keys/keycode_mapping_tables.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::keycode_tables {

// Only Space lacks a shifted entry, so valueFor(table, "S32") gives nothing. No two keys share a
// value, so inverting this table in keyCodeByLabel drops nothing except the tilde, which is
// skipped there on purpose.
const TextTable& englishCharacters()
{
    // The US QWERTY layout: every key unshifted and shifted, and Space unshifted.
    static const TextTable table{
        {u"96"_s, u"`"_s}, {u"S96"_s, u"~"_s}, {u"49"_s, u"1"_s}, {u"S49"_s, u"!"_s},
        {u"50"_s, u"2"_s}, {u"S50"_s, u"@"_s}, {u"51"_s, u"3"_s}, {u"S51"_s, u"#"_s},
        {u"52"_s, u"4"_s}, {u"S52"_s, u"$"_s}, {u"53"_s, u"5"_s}, {u"S53"_s, u"%"_s},
        {u"54"_s, u"6"_s}, {u"S54"_s, u"^"_s}, {u"55"_s, u"7"_s}, {u"S55"_s, u"&"_s},
        {u"56"_s, u"8"_s}, {u"S56"_s, u"*"_s}, {u"57"_s, u"9"_s}, {u"S57"_s, u"("_s},
        {u"48"_s, u"0"_s}, {u"S48"_s, u")"_s}, {u"45"_s, u"-"_s}, {u"S45"_s, u"_"_s},
        {u"61"_s, u"="_s}, {u"S61"_s, u"+"_s}, {u"113"_s, u"q"_s}, {u"S113"_s, u"Q"_s},
        {u"119"_s, u"w"_s}, {u"S119"_s, u"W"_s}, {u"101"_s, u"e"_s}, {u"S101"_s, u"E"_s},
        {u"114"_s, u"r"_s}, {u"S114"_s, u"R"_s}, {u"116"_s, u"t"_s}, {u"S116"_s, u"T"_s},
        {u"121"_s, u"y"_s}, {u"S121"_s, u"Y"_s}, {u"117"_s, u"u"_s}, {u"S117"_s, u"U"_s},
        {u"105"_s, u"i"_s}, {u"S105"_s, u"I"_s}, {u"111"_s, u"o"_s}, {u"S111"_s, u"O"_s},
        {u"112"_s, u"p"_s}, {u"S112"_s, u"P"_s}, {u"91"_s, u"["_s}, {u"S91"_s, u"{"_s},
        {u"93"_s, u"]"_s}, {u"S93"_s, u"}"_s}, {u"92"_s, u"\\"_s}, {u"S92"_s, u"|"_s},
        {u"97"_s, u"a"_s}, {u"S97"_s, u"A"_s}, {u"115"_s, u"s"_s}, {u"S115"_s, u"S"_s},
        {u"100"_s, u"d"_s}, {u"S100"_s, u"D"_s}, {u"102"_s, u"f"_s}, {u"S102"_s, u"F"_s},
        {u"103"_s, u"g"_s}, {u"S103"_s, u"G"_s}, {u"104"_s, u"h"_s}, {u"S104"_s, u"H"_s},
        {u"106"_s, u"j"_s}, {u"S106"_s, u"J"_s}, {u"107"_s, u"k"_s}, {u"S107"_s, u"K"_s},
        {u"108"_s, u"l"_s}, {u"S108"_s, u"L"_s}, {u"59"_s, u";"_s}, {u"S59"_s, u":"_s},
        {u"34"_s, u"'"_s}, {u"S34"_s, u"\""_s}, {u"122"_s, u"z"_s}, {u"S122"_s, u"Z"_s},
        {u"120"_s, u"x"_s}, {u"S120"_s, u"X"_s}, {u"99"_s, u"c"_s}, {u"S99"_s, u"C"_s},
        {u"118"_s, u"v"_s}, {u"S118"_s, u"V"_s}, {u"98"_s, u"b"_s}, {u"S98"_s, u"B"_s},
        {u"110"_s, u"n"_s}, {u"S110"_s, u"N"_s}, {u"109"_s, u"m"_s}, {u"S109"_s, u"M"_s},
        {u"44"_s, u","_s}, {u"S44"_s, u"<"_s}, {u"46"_s, u"."_s}, {u"S46"_s, u">"_s},
        {u"47"_s, u"/"_s}, {u"S47"_s, u"?"_s}, {u"32"_s, u" "_s},
    };
    // Callers get the static itself; a caller that copies it into a TextTable only adds a shared
    // reference through Qt's implicit sharing.
    return table;
}

// Not every key has both forms: "96", "93" and "S49", "S98" and "S118" have no entry, so valueFor
// gives nothing for them. A value such as "क्ष" spans several code points, so one value is the
// whole output of one key and not one QChar.
const TextTable& devanagariCharacters()
{
    // The InScript Devanagari layout; a value of several code points is typed by one key.
    static const TextTable table{
        {u"S96"_s, u"ऒ"_s}, {u"49"_s, u"१"_s}, {u"50"_s, u"२"_s}, {u"S50"_s, u"ॅ"_s},
        {u"51"_s, u"३"_s}, {u"S51"_s, u"्र"_s}, {u"52"_s, u"४"_s}, {u"S52"_s, u"र्"_s},
        {u"53"_s, u"५"_s}, {u"S53"_s, u"ज्ञ"_s}, {u"54"_s, u"६"_s}, {u"S54"_s, u"त्र"_s},
        {u"55"_s, u"७"_s}, {u"S55"_s, u"क्ष"_s}, {u"56"_s, u"८"_s}, {u"S56"_s, u"श्र"_s},
        {u"57"_s, u"९"_s}, {u"S57"_s, u"("_s}, {u"48"_s, u"०"_s}, {u"S48"_s, u")"_s},
        {u"45"_s, u"-"_s}, {u"S45"_s, u"ः"_s}, {u"61"_s, u"ृ"_s}, {u"S61"_s, u"ऋ"_s},
        {u"113"_s, u"ौ"_s}, {u"S113"_s, u"औ"_s}, {u"119"_s, u"ै"_s}, {u"S119"_s, u"ऐ"_s},
        {u"101"_s, u"ा"_s}, {u"S101"_s, u"आ"_s}, {u"114"_s, u"ी"_s}, {u"S114"_s, u"ई"_s},
        {u"116"_s, u"ू"_s}, {u"S116"_s, u"ऊ"_s}, {u"121"_s, u"ब"_s}, {u"S121"_s, u"भ"_s},
        {u"117"_s, u"ह"_s}, {u"S117"_s, u"ङ"_s}, {u"105"_s, u"ग"_s}, {u"S105"_s, u"घ"_s},
        {u"111"_s, u"द"_s}, {u"S111"_s, u"ध"_s}, {u"112"_s, u"ज"_s}, {u"S112"_s, u"झ"_s},
        {u"91"_s, u"ड"_s}, {u"S91"_s, u"ढ"_s}, {u"S93"_s, u"ञ"_s}, {u"92"_s, u"ॉ"_s},
        {u"S92"_s, u"ऑ"_s}, {u"97"_s, u"ो"_s}, {u"S97"_s, u"ओ"_s}, {u"115"_s, u"े"_s},
        {u"S115"_s, u"ए"_s}, {u"100"_s, u"्"_s}, {u"S100"_s, u"अ"_s}, {u"102"_s, u"ि"_s},
        {u"S102"_s, u"इ"_s}, {u"103"_s, u"ु"_s}, {u"S103"_s, u"उ"_s}, {u"104"_s, u"प"_s},
        {u"S104"_s, u"फ"_s}, {u"106"_s, u"र"_s}, {u"S106"_s, u"ऱ"_s}, {u"107"_s, u"क"_s},
        {u"S107"_s, u"ख"_s}, {u"108"_s, u"त"_s}, {u"S108"_s, u"थ"_s}, {u"59"_s, u"च"_s},
        {u"S59"_s, u"छ"_s}, {u"34"_s, u"ट"_s}, {u"S34"_s, u"ठ"_s}, {u"122"_s, u"ॆ"_s},
        {u"S122"_s, u"ऎ"_s}, {u"120"_s, u"ं"_s}, {u"S120"_s, u"ँ"_s}, {u"99"_s, u"म"_s},
        {u"S99"_s, u"ण"_s}, {u"118"_s, u"न"_s}, {u"98"_s, u"व"_s}, {u"110"_s, u"ल"_s},
        {u"S110"_s, u"ळ"_s}, {u"109"_s, u"स"_s}, {u"S109"_s, u"श"_s}, {u"44"_s, u","_s},
        {u"S44"_s, u"ष"_s}, {u"46"_s, u"."_s}, {u"S46"_s, u"।"_s}, {u"47"_s, u"य"_s},
        {u"32"_s, u" "_s},
    };
    return table;
}

const TextTable& keyCodeByLabel()
{
    // The immediately invoked lambda runs the whole build once under the static's initialization
    // guard. That build includes the inserts that overwrite earlier entries, and its result stays
    // const afterwards.
    static const TextTable table = [] {
        TextTable labels;
        // Each character maps to the key that types it; the US and InScript layouts agree on
        // the characters they share. The tilde is left out.
        for (const TextTable* characters : {&englishCharacters(), &devanagariCharacters()}) {
            for (auto entry = characters->cbegin(); entry != characters->cend(); ++entry) {
                // The tilde is the only value skipped, so a lookup of "~" alone finds nothing.
                // "Shift & ~" is still added by the loop below and gives "S96".
                if (entry.value() != u"~"_s)
                    labels.insert(entry.value(), entry.key());
            }
        }
        // "Shift & X" and "shift & X" for every shifted US character, the tilde included.
        const TextTable& english = englishCharacters();
        for (auto entry = english.cbegin(); entry != english.cend(); ++entry) {
            // Only shifted identities start with "S". For example, "S49" with "!" adds "Shift & !"
            // and "shift & !", both giving "S49". Unshifted keys get no Shift label, so "Shift &
            // q" is absent while "Shift & Q" is present.
            if (entry.key().startsWith(u'S'))
                addShiftLabels(labels, entry.value(), entry.key());
        }
        // These are listed by hand and not derived from devanagariCharacters, so a change to a
        // shifted InScript key needs a matching change here. Several keys have only the lower-case
        // "shift & " form, and some also add the character's written name beside the character
        // itself.
        const TextTable devanagariShiftLabels{
            {u"Shift & ठ"_s, u"S34"_s}, {u"shift & ठ"_s, u"S34"_s},
            {u"Shift & ष"_s, u"S44"_s}, {u"shift & ष"_s, u"S44"_s},
            {u"shift & ः"_s, u"S45"_s}, {u"shift & विसर्ग"_s, u"S45"_s},
            {u"Shift & य"_s, u"S47"_s}, {u"shift & य"_s, u"S47"_s},
            {u"Shift & ऍ"_s, u"S49"_s},
            {u"shift & अर्धचंद्र"_s, u"S50"_s},
            {u"shift & ्र"_s, u"S51"_s},
            {u"shift & र्"_s, u"S52"_s},
            {u"shift & ज्ञ"_s, u"S53"_s},
            {u"shift & त्र"_s, u"S54"_s},
            {u"shift & क्ष"_s, u"S55"_s},
            {u"shift & श्र"_s, u"S56"_s},
            {u"Shift & छ"_s, u"S59"_s}, {u"shift & छ"_s, u"S59"_s},
            {u"Shift & ऋ"_s, u"S61"_s}, {u"shift & ऋ"_s, u"S61"_s},
            {u"Shift & ढ"_s, u"S91"_s}, {u"shift & ढ"_s, u"S91"_s},
            {u"shift & ऑ"_s, u"S92"_s},
            {u"Shift & ञ"_s, u"S93"_s}, {u"shift & ञ"_s, u"S93"_s},
            {u"Shift & ओ"_s, u"S97"_s}, {u"shift & ओ"_s, u"S97"_s},
            {u"Shift & ण"_s, u"S99"_s}, {u"shift & ण"_s, u"S99"_s},
            {u"Shift & अ"_s, u"S100"_s}, {u"shift & अ"_s, u"S100"_s},
            {u"Shift & आ"_s, u"S101"_s}, {u"shift & आ"_s, u"S101"_s},
            {u"Shift & इ"_s, u"S102"_s}, {u"shift & इ"_s, u"S102"_s}, {u"Shift & छोटी इ"_s, u"S102"_s},
            {u"shift & छोटी इ"_s, u"S102"_s}, {u"Shift & पहिली इ"_s, u"S102"_s},
            {u"shift & पहिली इ"_s, u"S102"_s},
            {u"Shift & उ"_s, u"S103"_s}, {u"shift & उ"_s, u"S103"_s}, {u"Shift & छोटा उ"_s, u"S103"_s},
            {u"shift & छोटा उ"_s, u"S103"_s}, {u"Shift & पहिला उ"_s, u"S103"_s},
            {u"shift & पहिला उ"_s, u"S103"_s},
            {u"Shift & फ"_s, u"S104"_s}, {u"shift & फ"_s, u"S104"_s},
            {u"Shift & घ"_s, u"S105"_s}, {u"shift & घ"_s, u"S105"_s},
            {u"Shift & ऱ"_s, u"S106"_s}, {u"shift & ऱ"_s, u"S106"_s},
            {u"Shift & ऱ पुऱ्यातला"_s, u"S106"_s}, {u"shift & ऱ पुऱ्यातला"_s, u"S106"_s},
            {u"Shift & ख"_s, u"S107"_s}, {u"shift & ख"_s, u"S107"_s},
            {u"Shift & थ"_s, u"S108"_s}, {u"shift & थ"_s, u"S108"_s},
            {u"Shift & श"_s, u"S109"_s}, {u"shift & श"_s, u"S109"_s},
            {u"Shift & ळ"_s, u"S110"_s}, {u"shift & ळ"_s, u"S110"_s},
            {u"shift & ध"_s, u"S111"_s},
            {u"Shift & झ"_s, u"S112"_s}, {u"shift & झ"_s, u"S112"_s},
            {u"Shift & औ"_s, u"S113"_s}, {u"shift & औ"_s, u"S113"_s},
            {u"Shift & ई"_s, u"S114"_s}, {u"shift & ई"_s, u"S114"_s},
            {u"Shift & दूसरी ई"_s, u"S114"_s}, {u"shift & दूसरी ई"_s, u"S114"_s},
            {u"Shift & बडी ई"_s, u"S114"_s}, {u"shift & बडी ई"_s, u"S114"_s},
            {u"Shift & ए"_s, u"S115"_s}, {u"shift & ए"_s, u"S115"_s},
            {u"Shift & ऊ"_s, u"S116"_s}, {u"shift & ऊ"_s, u"S116"_s},
            {u"Shift & दूसरा ऊ"_s, u"S116"_s}, {u"shift & दूसरा ऊ"_s, u"S116"_s},
            {u"Shift & बडा ऊ"_s, u"S116"_s}, {u"shift & बडा ऊ"_s, u"S116"_s},
            {u"Shift & ङ"_s, u"S117"_s}, {u"shift & ङ"_s, u"S117"_s},
            {u"Shift & ऐ"_s, u"S119"_s}, {u"shift & ऐ"_s, u"S119"_s},
            {u"shift & चंद्रबिंदू"_s, u"S120"_s},
            {u"Shift & भ"_s, u"S121"_s}, {u"shift & भ"_s, u"S121"_s},
        };
        // Names, besides those of the special keys.
        const TextTable names{
            {u"आ की मात्रा"_s, u"101"_s}, {u"काना"_s, u"101"_s},
            {u"छोटी इ की मात्रा"_s, u"102"_s}, {u"पहिली वेलांटी"_s, u"102"_s},
            {u"बडी ई"_s, u"114"_s}, {u"बडी ई की मात्रा"_s, u"114"_s}, {u"दुसरी वेलांटी"_s, u"114"_s},
            {u"दूसरी वेलांटी"_s, u"114"_s},
            {u"छोटा उ की मात्रा"_s, u"103"_s}, {u"छोटे उ की मात्रा"_s, u"103"_s},
            {u"पहिला उकार"_s, u"103"_s},
            {u"बडे ऊ"_s, u"116"_s}, {u"बडे ऊ की मात्रा"_s, u"116"_s}, {u"दूसरा ऊकार"_s, u"116"_s},
            {u"दूसरा उकार"_s, u"116"_s}, {u"दुसरा उकार"_s, u"116"_s}, {u"दुसरा ऊकार"_s, u"116"_s},
            {u"ए की मात्रा"_s, u"115"_s}, {u"ए ची मात्रा"_s, u"115"_s},
            {u"ऐ की मात्रा"_s, u"119"_s}, {u"ऐ ची मात्रा"_s, u"119"_s},
            {u"ओ की मात्रा"_s, u"97"_s}, {u"ओ ची मात्रा"_s, u"97"_s},
            {u"औ की मात्रा"_s, u"113"_s}, {u"औ ची मात्रा"_s, u"113"_s},
            {u"ऑ की मात्रा"_s, u"S92"_s}, {u"ऑ ची मात्रा"_s, u"S92"_s},
            {u"अनुस्वार"_s, u"120"_s},
            {u"एकेरी अवतरण चिन्ह"_s, u"34"_s}, {u"apostrophe"_s, u"34"_s},
            {u"Space"_s, u"32"_s}, {u"space"_s, u"32"_s},
            {u"विसर्ग"_s, u"45"_s},
            {u"ऋकार"_s, u"61"_s}, {u"रुकार"_s, u"61"_s},
            {u"अल्पविराम"_s, u"44"_s}, {u"कॉमा"_s, u"44"_s}, {u"comma"_s, u"44"_s},
            {u"Comma"_s, u"44"_s},
            {u"पूर्णविराम"_s, u"46"_s}, {u"full stop"_s, u"46"_s}, {u"Full Stop"_s, u"46"_s},
            {u"हलंत"_s, u"100"_s},
            {u"BackSlash"_s, u"92"_s}, {u"backslash"_s, u"92"_s}, {u"back slash"_s, u"92"_s},
            {u"semicolon"_s, u"59"_s},
        };
        // Order decides conflicts, because inserting a whole table overwrites labels already
        // present. Hand-written shift labels replace earlier entries, names replace both, and
        // specialKeyNames, inserted last, replaces anything with the same label.
        labels.insert(devanagariShiftLabels);
        labels.insert(names);
        labels.insert(specialKeyNames());
        return labels;
    }();
    return table;
}

// The two prefixes differ only in the capital S. A lookup is an exact string match, so any other
// spelling, such as "SHIFT & !" or "Shift &!", finds nothing. Because insert overwrites, a later
// call with the same character moves both labels to the new key.
void addShiftLabels(TextTable& labels, const QString& character, const QString& keyCode)
{
    labels.insert(u"Shift & "_s + character, keyCode);
    labels.insert(u"shift & "_s + character, keyCode);
}

}  // namespace tavrinex::keycode_tables
