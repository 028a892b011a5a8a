/*
 * Turns key presses into the key identities and characters of the chosen course, and expected
 * inputs back into key identities. German courses name character keys by their physical key and
 * other courses by their logical key; both add the Control or Shift prefix, and Control wins when
 * both are held. Characters come from the course's mapping tables, chosen by the catalogue layout.
 * An expected input is looked up first as an exact label, then as a lower-cased name.
 */
#include "core/util/keys/course_key_identity.h"

#include "core/util/content/course_catalogue.h"
#include "core/util/keys/kecode_mapping_german.h"
#include "core/util/keys/keycode_mapping.h"
#include "core/util/keys/named_keys.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::course_keys {
namespace {

// Control wins over Shift.
QString logicalKeyCode(const KeyEvent& event, HeldModifiers held)
{
    // For example, logical key 97 with only Shift held gives the Shift prefix followed by "97";
    // with Control also held, only the Control prefix appears.
    const QString id = QString::number(event.logicalKey);
    if (held.control)
        return named_keys::controlPrefix + id;
    return held.shift ? named_keys::shiftPrefix + id : id;
}

// Lower-cased but not trimmed: a code with a blank matches no course.
std::optional<CourseLayout> layoutOf(const QString& courseLanguage)
{
    const Course* course = findCourse(courseLanguage);
    return course ? std::optional(course->layout) : std::nullopt;
}

bool isGermanCourse(const QString& courseLanguage) { return layoutOf(courseLanguage) == CourseLayout::german; }

}  // namespace

QString getLanguageSpecificKeyCode(const KeyEvent& event, HeldModifiers held)
{
    // Under Control the logical key id is used here too, so a Control identity reads the same in
    // every course.
    if (held.control)
        return named_keys::controlPrefix + QString::number(event.logicalKey);
    const QString usage = QString::number(event.physicalKey);
    return held.shift ? named_keys::shiftPrefix + usage : usage;
}

std::optional<QString> getLanguageSpecificCharacter(const KeyEvent& event, HeldModifiers held,
                                                    const std::optional<QString>& courseLanguage)
{
    if (!courseLanguage)
        return std::nullopt;
    // A course the catalogue does not know counts as not German. It takes the logical identity and
    // then finds no layout in characterOfKeyCode, so the result is none.
    const bool german = layoutOf(*courseLanguage) == CourseLayout::german;
    return characterOfKeyCode(german ? getLanguageSpecificKeyCode(event, held) : logicalKeyCode(event, held),
                              courseLanguage);
}

std::optional<QString> characterOfKeyCode(const QString& keyCode, const std::optional<QString>& courseLanguage)
{
    if (!courseLanguage)
        return std::nullopt;
    // The identity is trimmed before the lookup. A course with no layout, or with a layout other
    // than these three, gives none. A mapping object is built on each call, but the tables it
    // holds come from function-local statics built on first use.
    const std::optional<CourseLayout> layout = layoutOf(*courseLanguage);
    if (layout == CourseLayout::english)
        return valueFor(KeyCodeMapping(*courseLanguage).englishCharacterByKeyCode, keyCode.trimmed());
    if (layout == CourseLayout::german)
        return valueFor(KeyCodeMappingGerman().characterByKeyCode, keyCode.trimmed());
    if (layout == CourseLayout::inscript)
        return valueFor(KeyCodeMapping(*courseLanguage).devanagariCharacterByKeyCode, keyCode.trimmed());
    return std::nullopt;
}

bool checkSpaceTapped(const std::optional<QString>& courseLanguage, const QString& keyCode)
{
    if (!courseLanguage)
        return false;
    // The comparison is exact: there is no trimming, and a Shift or Control identity never counts
    // as Space.
    return keyCode == (isGermanCourse(*courseLanguage) ? named_keys::germanSpace : named_keys::space);
}

std::optional<QString> keyCodeOfExpectedInput(const QString& expectedInput, const QString& courseLanguage)
{
    const QString input = expectedInput.trimmed();
    // German example: "Space" is found as a label. "SPACE" misses the labels and is found as
    // "space" among the lower-cased names, since the label lookup is case-sensitive and the name
    // lookup is not.
    const auto lookUp = [&input](const TextTable& byLabel, const TextTable& byLowerCaseName) {
        if (auto keyCode = valueFor(byLabel, input))
            return keyCode;
        return valueFor(byLowerCaseName, input.toLower());
    };
    // Any course not known as German, an unknown code included, uses the general mapping for that
    // code.
    if (isGermanCourse(courseLanguage)) {
        const KeyCodeMappingGerman german;
        return lookUp(german.keyCodeByLabel, german.keyCodeByLowerCaseName);
    }
    const KeyCodeMapping mapping(courseLanguage);
    return lookUp(mapping.keyCodeByLabel, mapping.keyCodeByLowerCaseName);
}

}  // namespace tavrinex::course_keys
