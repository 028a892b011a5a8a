/*
 * Maps a sub-lesson's lesson type name, route name and title to the welcome screen's decisions.
 * These are its family, whether it starts without Enter, whether double-tapped shortcuts are off,
 * and how its progress percentage is written.
 */
#include "home/presentation/logic/welcome_screen/sub_lesson_introduction.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

const QString keyAcquaintanceRoute = u"LessonTypeName.KEY_ACQUAINTANCE"_s;

}  // namespace

SubLessonFamily subLessonFamily(const QString& lessonTypeName)
{
    const QString name = lessonTypeName.trimmed().toLower();
    // The order of these tests decides mixed names, so "Practice Test" is practice.
    if (name.contains(u"practice"_s))
        return SubLessonFamily::practice;
    if (name.contains(u"test"_s))
        return SubLessonFamily::test;
    if (name.contains(u"acquaintance"_s))
        return SubLessonFamily::acquaintance;
    if (name.contains(u"help"_s))
        return SubLessonFamily::help;
    return SubLessonFamily::none;
}

bool startsWithoutEnter(const QString& routeName, const QString& title)
{
    const QString lowerTitle = title.toLower();
    // Only the key-acquaintance route starts on its own. A title holding "row 5" or "row 6" in any
    // letter case still waits for Enter.
    return routeName == keyAcquaintanceRoute && !lowerTitle.contains(u"row 5"_s) && !lowerTitle.contains(u"row 6"_s);
}

bool ignoresDoubleTappedShortcuts(const QString& routeName)
{
    return routeName == keyAcquaintanceRoute || routeName == u"LessonTypeName.HELP"_s ||
           routeName == u"LessonTypeName.NAVIGATION_ACQUAINTANCE"_s;
}

QString percentageText(const IntegerOrReal& percentage)
{
    const double value = percentageValue(percentage);
    // A value with no fractional part prints as a whole number, so 75.0 gives "75", and 66.666
    // gives "66.67".
    if (std::fmod(value, 1.0) == 0.0)
        return QString::number(qint64(value));
    return QString::number(value, 'f', 2);
}

double percentageValue(const IntegerOrReal& percentage)
{
    // Converts either alternative of the variant to double.
    return std::visit([](auto value) { return double(value); }, percentage);
}

}  // namespace tavrinex
