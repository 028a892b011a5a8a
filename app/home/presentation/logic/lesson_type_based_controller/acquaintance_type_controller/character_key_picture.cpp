/*
 * Maps a sub-task's expected input to what character acquaintance draws, and picks label fonts and
 * home-row keys by course. The label table turns the input into a key code, using the German table
 * for "de". A code with a key glyph draws in the SpecialKey font, while any other input draws in
 * "all".
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_key_picture.h"

#include "core/util/content/course_catalogue.h"
#include "core/util/keys/course_key_identity.h"
#include "core/util/keys/kecode_mapping_german.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/acquaintance_fonts.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::character_acquaintance {
namespace {

bool isGerman(const std::optional<QString>& courseLanguage)
{
    // Lower-cased, then trimmed, so " DE " counts as German.
    return courseLanguage && courseLanguage->toLower().trimmed() == u"de"_s;
}

}  // namespace

KeyPicture keyPicture(const std::optional<QString>& expectedInput, const std::optional<QString>& courseLanguage)
{
    if (!expectedInput)
        return {};
    const QString expected = expectedInput->trimmed();
    const KeyCodeMapping mapping(courseLanguage.value_or(QString()));
    // Only the label lookup switches to the German table; glyphs, labels and Space detection still
    // use `mapping`.
    const std::optional<QString> keyCode = isGerman(courseLanguage) ? valueFor(KeyCodeMappingGerman().keyCodeByLabel, expected)
                                                                    : valueFor(mapping.keyCodeByLabel, expected);
    KeyPicture picture;
    // An input the label table does not know still gets the "all" font but no glyph.
    if (keyCode && mapping.keyGlyphByKeyCode.contains(*keyCode)) {
        picture.keyGlyph = mapping.keyGlyphByKeyCode.value(*keyCode);
        picture.fontFamily = QString(acquaintance_fonts::specialKey);
    } else {
        if (keyCode)
            picture.keyGlyph = mapping.labelByKeyCode.value(*keyCode, std::nullopt);
        picture.fontFamily = QString(acquaintance_fonts::all);
    }
    // Without a key code the picture is never the Space key.
    picture.isSpaceKey = keyCode && course_keys::checkSpaceTapped(courseLanguage, *keyCode);
    return picture;
}

QString expectedInputLine(const QString& expectedInput)
{
    // The comparison trims the input, but a non-home-row input is returned untrimmed.
    return expectedInput.trimmed() == anyHomeRowKey ? QString() : expectedInput;
}

LabelFonts labelFonts(const QString& courseLanguage)
{
    // Lower-cased but not trimmed for the English courses, trimmed for Marathi.
    const Course* course = findCourse(courseLanguage);
    // A code that findCourse does not know falls through to the Marathi check.
    if (course && course->layout == CourseLayout::english)
        return {QString(acquaintance_fonts::clipartEnglish), QString(acquaintance_fonts::handgestureEnglish)};
    if (courseLanguage.trimmed().toLower() == u"mr"_s)
        return {QString(acquaintance_fonts::clipartMarathi), QString(acquaintance_fonts::handgesture)};
    // Any other code, the empty one included, gets the Hindi fonts.
    return {QString(acquaintance_fonts::clipartHindi), QString(acquaintance_fonts::handgesture)};
}

// The match is exact, without the trimming expectedInputLine applies.
bool isHomeRowAnswer(const QString& expectedInput) { return expectedInput == anyHomeRowKey; }

QStringList homeRowKeyCodes(const std::optional<QString>& courseLanguage)
{
    // Unlike isGerman, this does not trim, so " de" takes the KeyCodeMapping branch.
    if (courseLanguage && courseLanguage->toLower() == u"de"_s)
        return KeyCodeMappingGerman().homeRowKeyCodes;
    return KeyCodeMapping(courseLanguage.value_or(QString())).homeRowKeyCodes;
}

}  // namespace tavrinex::character_acquaintance
