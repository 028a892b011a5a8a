/*
 * Answers the course questions of CommonFunctionUtil from the stored course language and the
 * course catalogue: the speech language, a course's display name, a recorded file, a 12-hour time
 * and the Enter check. Nothing is cached, and each call reads the stored course again.
 */
#include "core/util/common_functions/common_function_util.h"
#include "core/util/content/content_file.h"
#include "core/util/content/course_catalogue.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/stored_course_language.h"
#include "platform/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The voice for a course the catalogue does not hold, or before one is chosen.
constexpr QStringView unknownCourseSpeech = u"hi-IN";

}  // namespace

std::optional<QString> CommonFunctionUtil::getCurrentCourseLanguage() const
{
    return readStoredCourseLanguage();
}

QString CommonFunctionUtil::getForCurrentLanguageTTS(bool english) const
{
    // No stored course and a course the catalogue lacks both end in the fallback voice.
    const Course* course = findCourse(getCurrentCourseLanguage().value_or(QString()));
    if (!course)
        return unknownCourseSpeech.toString();
    // english picks the catalogue's English voice, otherwise the instruction voice.
    return (english ? course->englishSpeech : course->instructionSpeech).toString();
}

QByteArray CommonFunctionUtil::getFileFromPath(const QString& folder, const QString& fileName) const
{
    // readContentFile returns nothing on any failure. Turning that into AppError here is what lets
    // callers catch it and speak the prompt instead.
    std::optional<QByteArray> bytes = readContentFile(folder, fileName);
    if (!bytes)
        throw AppError(u"Cannot read the file "_s + folder + fileName);
    // Moves the bytes out of the optional instead of copying them.
    return *std::move(bytes);
}

QString CommonFunctionUtil::getLanguageFromLanguageCode(const QString& code) const
{
    const Course* course = findCourse(code);
    return course ? course->displayName.toString() : QString();
}

QString CommonFunctionUtil::formatDateTime12Hour(const QDateTime& dateTime) const
{
    const QTime time = dateTime.time();
    // Hours 0 and 12 map to 12 and the rest are taken modulo 12: 00:07 gives 12:07 AM, 12:30 gives
    // 12:30 PM, 13:05 gives 1:05 PM.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    // The minute is padded to two digits with '0'; the hour is not padded.
    return u"%1:%2 %3"_s.arg(hour).arg(time.minute(), 2, 10, QChar(u'0')).arg(time.hour() < 12 ? u"AM"_s : u"PM"_s);
}

bool CommonFunctionUtil::isEnterTapped(const std::optional<QString>& courseLanguage, const QString& keyCode) const
{
    // An exact, case-sensitive comparison with the named Enter key; beyond being present, the
    // course code is not used.
    return courseLanguage.has_value() && keyCode == named_keys::enter;
}

}  // namespace tavrinex
