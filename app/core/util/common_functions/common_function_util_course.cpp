#include "core/util/common_functions/common_function_util.h"
#include "core/util/content/content_file.h"
#include "core/util/keys/named_keys.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

struct CourseSpeech {
    const char* code;
    const char* instructions;
    const char* english;
};

constexpr CourseSpeech courseSpeech[] = {
    {"en_mr", "hi-IN", "en-US"}, {"en_hi", "hi-IN", "en-US"}, {"en", "en-US", "en-US"},
    {"de", "de-DE", "de-DE"},    {"en_kn", "kn-IN", "kn-IN"},
};

struct CourseName {
    const char* code;
    const char* name;
};

constexpr CourseName courseNames[] = {
    {"hi", "Hindi"},
    {"mr", "Marathi"},
    {"en_mr", "English Typing Marathi Instructions"},
    {"en_hi", "English Typing Hindi Instructions"},
};

}  // namespace

std::optional<QString> CommonFunctionUtil::getCurrentCourseLanguage() const
{
    return LocalSfStorage().getCurrentCourseLanguage();
}

QString CommonFunctionUtil::getForCurrentLanguageTTS(bool english) const
{
    const QString code = getCurrentCourseLanguage().value_or(QString()).toLower();
    for (const CourseSpeech& course : courseSpeech)
        if (code == QLatin1String(course.code))
            return QLatin1String(english ? course.english : course.instructions);
    return u"hi-IN"_s;
}

QByteArray CommonFunctionUtil::getFileFromPath(const QString& folder, const QString& fileName) const
{
    std::optional<QByteArray> bytes = readContentFile(folder, fileName);
    if (!bytes)
        throw AppError(u"Cannot read the file "_s + folder + fileName);
    return *std::move(bytes);
}

QString CommonFunctionUtil::getLanguageFromLanguageCode(const QString& code) const
{
    const QString lowerCase = code.toLower();
    for (const CourseName& course : courseNames)
        if (lowerCase == QLatin1String(course.code))
            return QLatin1String(course.name);
    return {};
}

QString CommonFunctionUtil::formatDateTime12Hour(const QDateTime& dateTime) const
{
    const QTime time = dateTime.time();
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return u"%1:%2 %3"_s.arg(hour).arg(time.minute(), 2, 10, QChar(u'0')).arg(time.hour() < 12 ? u"AM"_s : u"PM"_s);
}

bool CommonFunctionUtil::isEnterTapped(const std::optional<QString>& courseLanguage, const QString& keyCode) const
{
    return courseLanguage.has_value() && keyCode == named_keys::enter;
}

}  // namespace tavrinex
