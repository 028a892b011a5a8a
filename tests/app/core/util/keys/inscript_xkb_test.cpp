/*
 * Compares the HI KeyCodeMapping table of Devanagari characters with the system's XKB symbols file
 * for the Indian layouts. identityByXkbKey maps each XKB key position name to the logical key
 * identity the table uses. differences reads both shift levels at each position and records every
 * identity where the XKB character and the table's character differ. The test then requires the
 * set of differing identities to equal a fixed list for each variant. It is skipped when the
 * symbols file cannot be read.
 */
#include "core/util/keys/keycode_mapping.h"

#include "xkb_symbols.h"

#include <gtest/gtest.h>

#include <QMap>

#include <set>
#include <string>

using namespace Qt::Literals::StringLiterals;
using tavrinex::KeyCodeMapping;

namespace {

const QString systemIndianSymbols = u"/usr/share/X11/xkb/symbols/in"_s;

// The logical identity of the key at each XKB key position.
const QHash<QString, QString>& identityByXkbKey()
{
    // Identities are decimal logical key codes; differences forms the shifted identity by
    // prefixing S.
    static const QHash<QString, QString> keys{
        {u"TLDE"_s, u"96"_s},  {u"AE01"_s, u"49"_s},  {u"AE02"_s, u"50"_s},  {u"AE03"_s, u"51"_s},
        {u"AE04"_s, u"52"_s},  {u"AE05"_s, u"53"_s},  {u"AE06"_s, u"54"_s},  {u"AE07"_s, u"55"_s},
        {u"AE08"_s, u"56"_s},  {u"AE09"_s, u"57"_s},  {u"AE10"_s, u"48"_s},  {u"AE11"_s, u"45"_s},
        {u"AE12"_s, u"61"_s},  {u"AD01"_s, u"113"_s}, {u"AD02"_s, u"119"_s}, {u"AD03"_s, u"101"_s},
        {u"AD04"_s, u"114"_s}, {u"AD05"_s, u"116"_s}, {u"AD06"_s, u"121"_s}, {u"AD07"_s, u"117"_s},
        {u"AD08"_s, u"105"_s}, {u"AD09"_s, u"111"_s}, {u"AD10"_s, u"112"_s}, {u"AD11"_s, u"91"_s},
        {u"AD12"_s, u"93"_s},  {u"BKSL"_s, u"92"_s},  {u"AC01"_s, u"97"_s},  {u"AC02"_s, u"115"_s},
        {u"AC03"_s, u"100"_s}, {u"AC04"_s, u"102"_s}, {u"AC05"_s, u"103"_s}, {u"AC06"_s, u"104"_s},
        {u"AC07"_s, u"106"_s}, {u"AC08"_s, u"107"_s}, {u"AC09"_s, u"108"_s}, {u"AC10"_s, u"59"_s},
        {u"AC11"_s, u"34"_s},  {u"AB01"_s, u"122"_s}, {u"AB02"_s, u"120"_s}, {u"AB03"_s, u"99"_s},
        {u"AB04"_s, u"118"_s}, {u"AB05"_s, u"98"_s},  {u"AB06"_s, u"110"_s}, {u"AB07"_s, u"109"_s},
        {u"AB08"_s, u"44"_s},  {u"AB09"_s, u"46"_s},  {u"AB10"_s, u"47"_s},
    };
    return keys;
}

QString describe(const QString& text)
{
    // An empty side prints as "nothing", so a missing character reads clearly in the failure
    // output.
    if (text.isEmpty())
        return u"nothing"_s;
    QStringList codePoints;
    // Each code point is written as U+ with at least four upper-case hex digits, so describe("a")
    // gives "a (U+0061)".
    for (const char32_t code : text.toUcs4())
        codePoints.append(u"U+%1"_s.arg(quint32(code), 4, 16, QLatin1Char('0')).toUpper());
    return text + u" ("_s + codePoints.join(u' ') + u")"_s;
}

// Every identity whose unshifted or shifted character differs between the XKB variant and
// our table, with both sides written out.
QMap<QString, QString> differences(const QHash<QString, QStringList>& xkbKeys)
{
    // Both variants are compared against this one HI table, which is why the Marathi list of
    // departures is longer.
    const KeyCodeMapping mapping(u"HI"_s);
    QMap<QString, QString> found;
    for (auto key = identityByXkbKey().cbegin(); key != identityByXkbKey().cend(); ++key) {
        // A position absent from the XKB data yields an empty list, and a missing level an empty
        // string. Both then compare as "nothing".
        const QStringList levels = xkbKeys.value(key.key());
        for (const QString& identity : {key.value(), u"S"_s + key.value()}) {
            // Level 0 holds the unshifted character and level 1 the shifted one.
            const qsizetype level = identity.startsWith(u'S') ? 1 : 0;
            const QString xkb = levels.value(level);
            // An identity missing from the table also gives an empty string.
            const QString ours = mapping.devanagariCharacterByKeyCode.value(identity);
            if (xkb != ours)
                found.insert(identity, u"xkb "_s + describe(xkb) + u", ours "_s + describe(ours));
        }
    }
    return found;
}

QString listed(const QMap<QString, QString>& differences)
{
    QString text;
    for (auto it = differences.cbegin(); it != differences.cend(); ++it)
        text += it.key() + u": "_s + it.value() + u"\n"_s;
    return text;
}

// Where our InScript table deliberately departs from the system's layout data: the keys
// without a character ("96", "93", "S49", "S47", "S118", "S98"), the conjuncts on Shift with
// 3 to 8, and (Marathi only) the grave-accent and Z keys, which keep the Hindi characters.
TEST(InscriptLayout, AgreesWithTheSystemLayoutDataExceptWhereOurTableDeparts)
{
    using Identities = std::set<std::string>;
    const Identities hindiDepartures{"96",  "93",  "S49", "S47", "S118", "S98",
                                     "S51", "S52", "S53", "S54", "S55",  "S56"};
    Identities marathiDepartures = hindiDepartures;
    marathiDepartures.insert({"S96", "122", "S122"});
    struct Case {
        QString variant;
        Identities departures;
    };
    for (const Case& c : {Case{u"deva"_s, hindiDepartures}, Case{u"marathi"_s, marathiDepartures}}) {
        const auto xkbKeys = tavrinex::testing::readXkbSymbols(systemIndianSymbols, c.variant);
        // GTEST_SKIP returns from the test, so a missing file skips the Marathi variant as well.
        if (!xkbKeys)
            GTEST_SKIP() << "XKB layout data (xkb-data) is not installed";
        const QMap<QString, QString> found = differences(*xkbKeys);
        Identities identities;
        for (const QString& identity : found.keys())
            identities.insert(identity.toStdString());
        // The sets must match exactly. A new difference fails the test, and so does a listed
        // departure that has started to agree; either way the output lists every difference.
        EXPECT_EQ(identities, c.departures)
            << "variant " << c.variant.toStdString() << ", every difference:\n"
            << listed(found).toStdString();
    }
}

}  // namespace
