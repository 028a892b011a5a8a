/*
 * Builds the fixed choice lists that a Constants object hands to its forms, plus the course
 * choices and press-Enter texts taken from the course catalogue. The two menu lists are static and
 * shared, while every instance builds its own form lists in the constructor. Most form lists start
 * with a placeholder title such as "Select", "Date" or "Year", which the learner sees before
 * choosing.
 */
#include "core/util/session/constant.h"

#include "core/util/content/course_catalogue.h"

namespace tavrinex {
namespace {

// Gives the title followed by every integer from first to last inclusive, counting up or down and
// zero-padded to two digits: ("Date", 1, 31) gives "Date", "01" … "31"; four-digit years are not
// changed by the padding.
QStringList numberedEntries(const QString& title, int first, int last)
{
    QStringList entries{title};
    const int step = first <= last ? 1 : -1;
    // The loop stops at last + step, so last itself is included; when first equals last, step is 1
    // and exactly one value is added.
    for (int value = first; value != last + step; value += step)
        entries << QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    return entries;
}

// The course-language choice: its placeholder, then the courses it offers.
OrderedTextMap courseLanguageChoice()
{
    // The placeholder is inserted first and maps to itself; each course with a choice name then
    // maps its code to that name, and courses without one are left out.
    OrderedTextMap names{{QStringLiteral("Select Language"), QStringLiteral("Select Language")}};
    for (const Course& course : courseCatalogue())
        if (!course.choiceName.isEmpty())
            names.insert(course.code.toString(), course.choiceName.toString());
    return names;
}

OrderedTextMap pressEnterTextsByCourse()
{
    // Courses without a press-Enter text get no entry, so a lookup by their code finds nothing.
    OrderedTextMap texts;
    for (const Course& course : courseCatalogue())
        if (!course.pressEnterText.isEmpty())
            texts.insert(course.code.toString(), course.pressEnterText.toString());
    return texts;
}

}  // namespace

const QStringList Constants::menuItemList{
    QStringLiteral("Accessibility Option"), QStringLiteral("Refresh Content"),
    QStringLiteral("Change Course Language"), QStringLiteral("Edit Profile"),
    QStringLiteral("Contact Dovrel"), QStringLiteral("Your Progress"),
    QStringLiteral("Logout")};

const QStringList Constants::menuItemListForGameAndTestLessons{QStringLiteral("Accessibility Option")};

Constants::Constants(QWidget* context)
    : context(context),
      dates(numberedEntries(QStringLiteral("Date"), 1, 31)),
      years(numberedEntries(QStringLiteral("Year"), 2023, 1970)),
      months{"Month", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
      states{"Select",
             "Andhra Pradesh (AP)", "Arunachal Pradesh (AR)", "Assam (AS)", "Bihar (BR)",
             "Chhattisgarh (CG)", "Goa (GA)", "Gujarat (GJ)", "Haryana (HR)", "Himachal Pradesh (HP)",
             "Jammu and Kashmir (JK)", "Jharkhand (JH)", "Karnataka (KA)", "Kerala (KL)",
             "Madhya Pradesh (MP)", "Maharashtra (MH)", "Manipur (MN)", "Meghalaya (ML)", "Mizoram (MZ)",
             "Nagaland (NL)", "Odisha(OR)", "Punjab (PB)", "Rajasthan (RJ)", "Sikkim (SK)",
             "Tamil Nadu (TN)", "Telangana (TS)", "Tripura (TR)", "Uttar Pradesh (UP)",
             "Uttarakhand (UK)", "West Bengal (WB)"},
      complaintReasons{"Select", "App  related issue", "Lesson related issue", "Sublesson related issue",
                       "Certificate related issue", "Track Progress related  issue"},
      genders{"Select", "Male", "Female", "Other"},
      colourThemes{"Black on White", "Black on Orange", "White on Grey", "White on Black"},
      rows{"Select", "Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6"},
      languageNames(courseLanguageChoice()),
      pressEnterTexts(pressEnterTextsByCourse())
{
}

}  // namespace tavrinex
