/*
 * Builds the path of a course's start-tune folder from its language code. The code is trimmed and
 * lower-cased. It is then looked up in a fixed table of known codes, and the folder names are
 * joined with backslashes. An unknown code gives no path.
 */
#include "home/presentation/logic/start_tune_path.h"
#include <QStringList>

namespace tavrinex {
namespace {

struct CourseFolders {
    const char* code;
    const char* languageFolder;
};

// The code must match exactly after normalising: "en_hi" is known, "en-hi" is not.
constexpr CourseFolders courseFolders[] = {
    {"hi", "hindi"},
    {"mr", "marathi"},
    {"en_mr", "english_typing_marathi_instructions"},
    {"en", "english"},
    {"de", "german"},
    {"en_hi", "english_typing_hindi_instructions"},
    {"en_kn", "english_typing_kannada_instructions"},
};

}  // namespace

std::optional<QString> startTuneFolder(const QString& applicationSupport, const QString& courseLanguage)
{
    const QString code = courseLanguage.trimmed().toLower();
    for (const CourseFolders& course : courseFolders) {
        if (code != QLatin1String(course.code))
            continue;
        // The upper-cased code names two nested folders. For " HI " the code is "hi", so the path
        // has "(HI)", then the data folder with "(HI)", then "hindi".
        const QString upper = code.toUpper();
        const QStringList parts = {applicationSupport,
                                   QStringLiteral("Tavrin"),
                                   QStringLiteral("TavrinContent"),
                                   QLatin1Char('(') + upper + QLatin1Char(')'),
                                   QStringLiteral("Tavrin-Data(") + upper + QLatin1Char(')'),
                                   QLatin1String(course.languageFolder),
                                   QStringLiteral("sound_configurations"),
                                   QStringLiteral("audios")};
        // Joined with backslashes and ended with one, so a file name can be appended directly.
        return parts.join(QLatin1Char('\\')) + QLatin1Char('\\');
    }
    return std::nullopt;
}

}  // namespace tavrinex
