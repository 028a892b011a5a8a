/*
 * Registers the acquaintance fonts with Qt's font database from bundled asset data, once per
 * process. Each family name is mapped to an asset path, read and added. A read or registration
 * failure is logged, and the loop goes on to the next family.
 */
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/acquaintance_font_files.h"

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/acquaintance_fonts.h"
#include "platform/app_error.h"
#include "platform/application_asset.h"
#include "platform/diagnostic_log.h"

#include <QFontDatabase>

namespace tavrinex {
namespace {

// The family in snake case ("Clipart_English" in fonts/clipart_english.ttf), except the key
// pictures, whose file says what they hold.
QString fontFile(QLatin1StringView family)
{
    if (family == acquaintance_fonts::specialKey)
        return QStringLiteral("fonts/key_pictures.ttf");
    const QString name = family;
    QString file = QStringLiteral("fonts/");
    // An underscore goes in only where an upper-case letter follows a lower-case one.
    // "HandGesture" gives "fonts/hand_gesture.ttf", and "Clipart_English" gets no second
    // underscore because the character before "E" is not lower case.
    for (qsizetype index = 0; index < name.size(); ++index) {
        const QChar character = name.at(index);
        if (character.isUpper() && index > 0 && name.at(index - 1).isLower())
            file += u'_';
        file += character.toLower();
    }
    return file + QStringLiteral(".ttf");
}

}  // namespace

void loadAcquaintanceFonts()
{
    // A function-local static is initialised once, and C++ makes that initialisation thread-safe,
    // so later calls return at once.
    static const bool loaded = [] {
        namespace fonts = acquaintance_fonts;
        for (QLatin1StringView family :
             {fonts::specialKey, fonts::all, fonts::clipartEnglish, fonts::clipartMarathi, fonts::clipartHindi,
              fonts::handgestureEnglish, fonts::handgesture, fonts::orientationEnglish, fonts::orientation}) {
            const QString file = fontFile(family);
            try {
                // A negative id from Qt means the data could not be registered as a font.
                if (QFontDatabase::addApplicationFontFromData(readApplicationAsset(file)) < 0)
                    logDeveloper(QStringLiteral("Cannot load the font ") + file);
            } catch (const AppError& error) {
                logDeveloper(error.message());
            }
        }
        return true;
    }();
    (void)loaded;
}

}  // namespace tavrinex
