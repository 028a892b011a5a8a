/*
 * Chooses the glyph and font used to draw an accepted key, looking the key up first in the
 * mapping's key pictures and then in its labels.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_symbol.h"

#include "core/util/content/course_catalogue.h"
#include "core/util/keys/keycode_mapping.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/acquaintance_fonts.h"

namespace tavrinex::key_acquaintance {

KeySymbol keySymbol(const QString& keyCode, const QString& keyName, const std::optional<QString>& courseLanguage)
{
    const QString course = courseLanguage.value_or(QString()).toLower().trimmed();
    // The US tables draw the key in every course, the German one included.
    const KeyCodeMapping mapping(course);
    if (auto glyph = valueFor(mapping.keyGlyphByKeyCode, keyCode))
        return {*glyph, QString(acquaintance_fonts::specialKey)};
    const Course* found = findCourse(course);
    const bool english = found != nullptr && found->layout == CourseLayout::english;
    // A label entry that is missing or empty falls back to keyName. Only an English-layout course
    // gets the English orientation font, so no course or an unknown one uses the other font.
    return {mapping.labelByKeyCode.value(keyCode, std::nullopt).value_or(keyName),
            QString(english ? acquaintance_fonts::orientationEnglish : acquaintance_fonts::orientation)};
}

}  // namespace tavrinex::key_acquaintance
