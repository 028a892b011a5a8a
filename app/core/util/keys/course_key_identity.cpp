#include "core/util/keys/course_key_identity.h"

#include "core/util/keys/kecode_mapping_german.h"
#include "core/util/keys/keycode_mapping.h"
#include "core/util/keys/named_keys.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::course_keys {
namespace {

// Control wins over Shift.
QString logicalKeyCode(const KeyEvent& event, HeldModifiers held)
{
    const QString id = QString::number(event.logicalKey);
    if (held.control)
        return named_keys::controlPrefix + id;
    return held.shift ? named_keys::shiftPrefix + id : id;
}

bool isGermanCourse(const QString& courseLanguage) { return courseLanguage.toLower() == u"de"_s; }

}  // namespace

QString getLanguageSpecificKeyCode(const KeyEvent& event, HeldModifiers held)
{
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
    // Lower-cased but not trimmed: a code with a blank matches no course.
    const QString code = courseLanguage->toLower();
    if (code == u"en_mr"_s || code == u"en_hi"_s || code == u"en"_s || code == u"en_kn"_s)
        return valueFor(KeyCodeMapping(*courseLanguage).englishCharacterByKeyCode,
                        logicalKeyCode(event, held).trimmed());
    if (code == u"de"_s)
        return valueFor(KeyCodeMappingGerman().characterByKeyCode,
                        getLanguageSpecificKeyCode(event, held).trimmed());
    if (code == u"mr"_s || code == u"hi"_s)
        return valueFor(KeyCodeMapping(*courseLanguage).devanagariCharacterByKeyCode,
                        logicalKeyCode(event, held).trimmed());
    return std::nullopt;
}

bool checkSpaceTapped(const std::optional<QString>& courseLanguage, const QString& keyCode)
{
    if (!courseLanguage)
        return false;
    return keyCode == (isGermanCourse(*courseLanguage) ? named_keys::germanSpace : named_keys::space);
}

std::optional<QString> keyCodeOfExpectedInput(const QString& expectedInput, const QString& courseLanguage)
{
    const QString input = expectedInput.trimmed();
    const auto lookUp = [&input](const TextTable& byLabel, const TextTable& byLowerCaseName) {
        if (auto keyCode = valueFor(byLabel, input))
            return keyCode;
        return valueFor(byLowerCaseName, input.toLower());
    };
    if (isGermanCourse(courseLanguage)) {
        const KeyCodeMappingGerman german;
        return lookUp(german.keyCodeByLabel, german.keyCodeByLowerCaseName);
    }
    const KeyCodeMapping mapping(courseLanguage);
    return lookUp(mapping.keyCodeByLabel, mapping.keyCodeByLowerCaseName);
}

}  // namespace tavrinex::course_keys
