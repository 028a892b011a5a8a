/*
 * Reads one variant's key definitions from an XKB symbols file, so tests can compare them with the
 * app's key tables. readXkbSymbols cuts out the block that begins at the quoted variant name,
 * matches each key line's first bracketed list of keysyms, and turns every keysym into the text it
 * types through characterOf. The result maps XKB key names to their levels in order; a missing
 * file or variant gives nothing.
 */
#include "xkb_symbols.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::testing {
namespace {

// "U" followed by 4 to 6 hex digits becomes that code point, a one-character keysym stands for
// itself, listed names map to their character, NoSymbol maps to empty, and any other name comes
// back wrapped in angle brackets.
QString characterOf(const QString& keysym)
{
    static const QHash<QString, QString> named{
        {u"minus"_s, u"-"_s},      {u"comma"_s, u","_s},       {u"period"_s, u"."_s},
        {u"slash"_s, u"/"_s},      {u"parenleft"_s, u"("_s},   {u"parenright"_s, u")"_s},
        {u"numbersign"_s, u"#"_s}, {u"dollar"_s, u"$"_s},      {u"percent"_s, u"%"_s},
        {u"asciicircum"_s, u"^"_s}, {u"ampersand"_s, u"&"_s},  {u"asterisk"_s, u"*"_s},
        {u"exclam"_s, u"!"_s},     {u"at"_s, u"@"_s},          {u"quotedbl"_s, u"\""_s},
        {u"question"_s, u"?"_s},   {u"apostrophe"_s, u"'"_s},  {u"grave"_s, u"`"_s},
        {u"asciitilde"_s, u"~"_s}, {u"underscore"_s, u"_"_s},  {u"backslash"_s, u"\\"_s},
        {u"bar"_s, u"|"_s},        {u"NoSymbol"_s, u""_s},
    };
    // For example "U20AC" captures "20AC", read as base 16 into code point 0x20AC and returned as
    // one character.
    static const QRegularExpression codePoint(u"^U([0-9A-Fa-f]{4,6})$"_s);
    if (const auto match = codePoint.match(keysym); match.hasMatch()) {
        const char32_t code = match.captured(1).toUInt(nullptr, 16);
        return QString::fromUcs4(&code, 1);
    }
    // Single-character keysyms such as "a" need no table entry.
    if (keysym.size() == 1)
        return keysym;
    // Unknown names stay visible in a comparison instead of matching nothing silently.
    return named.value(keysym, u"<"_s + keysym + u">"_s);
}

}  // namespace

std::optional<QHash<QString, QStringList>> readXkbSymbols(const QString& path, const QString& variant)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    // The closing quote is part of the search, so a variant whose name only starts with the wanted
    // one is not matched.
    const qsizetype start = text.indexOf(u"xkb_symbols \""_s + variant + u"\""_s);
    if (start < 0)
        return std::nullopt;
    // The block ends at the first "};" that begins a line after the start, or at the end of the
    // file when there is none.
    const qsizetype end = text.indexOf(u"\n};"_s, start);
    const QString block = text.mid(start, end < 0 ? -1 : end - start);

    // Captures the key name inside angle brackets and everything up to the first closing bracket;
    // a key line not in this form is skipped.
    static const QRegularExpression keyLine(u"key\\s+<(\\w+)>\\s*\\{\\s*\\[([^\\]]*)\\]"_s);
    QHash<QString, QStringList> keys;
    for (auto it = keyLine.globalMatch(block); it.hasNext();) {
        const auto match = it.next();
        QStringList levels;
        // Empty pieces between commas are dropped, so levels are counted from the keysyms actually
        // written.
        for (const QString& keysym : match.captured(2).split(u',', Qt::SkipEmptyParts))
            levels.append(characterOf(keysym.trimmed()));
        // QHash::insert replaces an earlier entry, so a key defined twice in the block keeps its
        // last definition.
        keys.insert(match.captured(1), levels);
    }
    return keys;
}

}  // namespace tavrinex::testing
