/*
 * Checks the Constants statics: session values start from their initial state on each thread and
 * stay separate per thread, resetLessonSession puts back every value listed in
 * TAVRINEX_LESSON_SESSION_STATE, the form value lists and per-course texts are fixed, the stored
 * course language is returned as stored, and screen size comes from a widget's window. The
 * changed() overloads give a different value of each session type so the reset test can prove each
 * value was really changed first.
 */
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "support/fake_stores.h"
#include "support/own_thread.h"
#include "support/qstring_printer.h"

#include <QWidget>

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using testing::runOnOwnThread;
using ::testing::ElementsAre;

// The initial values written out by hand, so a wrong initial value in the state list is caught as
// well.
void expectInitialSessionState()
{
    EXPECT_EQ(Constants::idleIntervalSeconds, 60);
    EXPECT_EQ(Constants::idleMaxCount, 3);
    EXPECT_EQ(Constants::humanHelpAttemptLimit, 5);
    EXPECT_EQ(Constants::positionGuidanceAttempt, 4);
    EXPECT_EQ(Constants::configuredReinforcementCount, 3);
    for (const double threshold : {Constants::badScoreThreshold, Constants::averageScoreThreshold,
                                   Constants::goodScoreThreshold, Constants::passingPercentage})
        EXPECT_EQ(threshold, 0.0);
    EXPECT_EQ(Constants::currentSubLessonIndex, 0);
    EXPECT_EQ(Constants::activeLessonIndex, 0);
    EXPECT_EQ(Constants::marksObtained, 0);
    EXPECT_EQ(Constants::totalAttempted, 0);
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_FALSE(Constants::evaluationInProgress);
    EXPECT_FALSE(Constants::lessonListNeedsRefresh);
    EXPECT_EQ(Constants::navigationState, NavigationState::before_f10_f11);
    EXPECT_EQ(Constants::loadedCourseLanguage, "");
    EXPECT_EQ(Constants::currentLessonTitle, "");
    EXPECT_EQ(Constants::subLessonStartSoundFile, "");
    EXPECT_TRUE(Constants::listOfLessonTableData.empty());
    EXPECT_TRUE(Constants::subLessonList.empty());
    EXPECT_TRUE(Constants::initialText.isEmpty());
    EXPECT_TRUE(Constants::expectedInputTypeWithIdMap.isEmpty());
}

// Changes on one thread are not seen by another: the second thread still reads 60 and an empty
// lesson list, a nested thread starts from the initial state even though its parent has changed
// values, and the parent keeps its own values afterwards.
TEST(Constants, EveryThreadStartsFromTheInitialSessionStateAndKeepsItsOwn)
{
    runOnOwnThread([] {
        expectInitialSessionState();
        Constants::idleIntervalSeconds = 40;
        Constants::lessonIdList = {"L1"};
        Constants::navigationState = NavigationState::pressed_f10_f11;
    });
    runOnOwnThread([] {
        Constants::currentSubLessonIndex = 3;
        Constants::subLessonList = {SubLessonTableData{}};
        runOnOwnThread([] { expectInitialSessionState(); });
        EXPECT_EQ(Constants::currentSubLessonIndex, 3);
        EXPECT_EQ(Constants::subLessonList.size(), 1u);
        EXPECT_EQ(Constants::idleIntervalSeconds, 60);
        EXPECT_TRUE(Constants::lessonIdList.isEmpty());
    });
}

// A value unlike the one given, for each kind of session static.
int changed(int value) { return value + 7; }
double changed(double value) { return value + 0.5; }
bool changed(bool value) { return !value; }
QString changed(const QString& text) { return text + u"changed"_s; }
QStringList changed(QStringList texts)
{
    texts << u"changed"_s;
    return texts;
}
OrderedTextMap changed(OrderedTextMap map)
{
    map.insert(u"changed"_s, u"changed"_s);
    return map;
}
NavigationState changed(NavigationState state)
{
    // Flips between the two states, so the result always differs from the input.
    return state == NavigationState::pressed_f10_f11 ? NavigationState::before_f10_f11 : NavigationState::pressed_f10_f11;
}
// Appending one default row changes the size, so the vector always differs.
template <typename Row>
std::vector<Row> changed(std::vector<Row> rows)
{
    rows.emplace_back();
    return rows;
}

TEST(Constants, ResetPutsEverySessionStaticBackToItsInitialValue)
{
// For each session static the state list passes its type, name and initial value; writing the type
// before the initial value builds the initial value, and ASSERT_NE makes sure the change took so
// the reset check below is not vacuous.
#define TAVRINEX_CHANGE(type, name, initial)                                                            \
    Constants::name = changed(type initial);                                                           \
    ASSERT_NE(Constants::name, type initial) << #name;
    TAVRINEX_LESSON_SESSION_STATE(TAVRINEX_CHANGE)
#undef TAVRINEX_CHANGE

    Constants::resetLessonSession();

// After the reset each listed static must equal its initial value again.
#define TAVRINEX_EXPECT_INITIAL(type, name, initial) EXPECT_EQ(Constants::name, type initial) << #name;
    TAVRINEX_LESSON_SESSION_STATE(TAVRINEX_EXPECT_INITIAL)
#undef TAVRINEX_EXPECT_INITIAL
    expectInitialSessionState();
}

// dates is "Date" plus "01" to "31", 32 entries; years is "Year" plus 2023 down to 1970, 54 years
// and 55 entries; states is "Select" plus 29 names.
TEST(Constants, FormValueListsAreFixed)
{
    const Constants constants;
    ASSERT_EQ(constants.dates.size(), 32);
    EXPECT_EQ(constants.dates.first(), "Date");
    EXPECT_EQ(constants.dates[1], "01");
    EXPECT_EQ(constants.dates.last(), "31");
    ASSERT_EQ(constants.years.size(), 55);
    EXPECT_EQ(constants.years[0], "Year");
    EXPECT_EQ(constants.years[1], "2023");
    EXPECT_EQ(constants.years.last(), "1970");
    EXPECT_THAT(constants.months, ElementsAre("Month", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
                                              "Oct", "Nov", "Dec"));
    ASSERT_EQ(constants.states.size(), 30);
    EXPECT_EQ(constants.states[0], "Select");
    EXPECT_EQ(constants.states[1], "Andhra Pradesh (AP)");
    EXPECT_EQ(constants.states[20], "Odisha(OR)");
    EXPECT_EQ(constants.states[29], "West Bengal (WB)");
    EXPECT_THAT(constants.complaintReasons,
                ElementsAre("Select", "App  related issue", "Lesson related issue", "Sublesson related issue",
                            "Certificate related issue", "Track Progress related  issue"));
    EXPECT_THAT(constants.genders, ElementsAre("Select", "Male", "Female", "Other"));
    EXPECT_THAT(constants.colourThemes, ElementsAre("Black on White", "Black on Orange", "White on Grey", "White on Black"));
    EXPECT_THAT(constants.rows, ElementsAre("Select", "Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6"));
    EXPECT_THAT(Constants::menuItemList, ElementsAre("Accessibility Option", "Refresh Content", "Change Course Language",
                                                     "Edit Profile", "Contact Dovrel", "Your Progress", "Logout"));
    EXPECT_THAT(Constants::menuItemListForGameAndTestLessons, ElementsAre("Accessibility Option"));
}

// Iteration order of both maps is checked; EN, DE and EN_KN have a press-enter text but no
// language name, and EN_MR shares MR's text.
TEST(Constants, LanguageNamesAndPressEnterTextsByCourseCode)
{
    const Constants constants;
    QStringList codes;
    for (const auto& [code, name] : constants.languageNames)
        codes << code;
    EXPECT_THAT(codes, ElementsAre("Select Language", "MR", "HI", "EN_MR", "EN_HI"));
    EXPECT_EQ(constants.languageNames.value("EN_MR"), "English_Typing_Marathi_Instructions");
    for (const char* code : {"EN", "DE", "EN_KN"})
        EXPECT_FALSE(constants.languageNames.contains(code)) << code;

    codes.clear();
    for (const auto& [code, text] : constants.pressEnterTexts)
        codes << code;
    EXPECT_THAT(codes, ElementsAre("MR", "HI", "EN_MR", "EN", "DE", "EN_HI", "EN_KN"));
    EXPECT_EQ(constants.pressEnterTexts.value("EN_MR"), constants.pressEnterTexts.value("MR"));
    EXPECT_EQ(constants.pressEnterTexts.value("EN_HI"), QString("आगे जाने के लिए एंटर की दबाईये"));
    EXPECT_EQ(constants.pressEnterTexts.value("EN"), "Please press enter to continue");
}

// Nothing is stored at first, so the result is nullopt; afterwards the code comes back unchanged.
TEST(Constants, TheStoredCourseLanguageIsReadAsStored)
{
    testing::FakeStores stores;
    EXPECT_EQ(Constants::getCurrentCourseLanguage(), std::nullopt);
    LocalSfStorage().changeCourseLanguage("EN_MR");
    EXPECT_EQ(Constants::getCurrentCourseLanguage(), "EN_MR");
}

// Without a widget the size is 0; with one, the size is that of its top-level window, 800 by 600,
// and portrait only once the height exceeds the width; a null widget is never portrait.
TEST(Constants, ScreenSizeIsTheContextWindowsAndZeroWithoutOne)
{
    const Constants without;
    EXPECT_EQ(without.getScreenWidth(), 0.0);
    EXPECT_EQ(without.getScreenHeight(), 0.0);
    EXPECT_FALSE(Constants::isScreenOrientationPortrait(nullptr));

    QWidget window;
    window.resize(800, 600);
    QWidget child(&window);
    const Constants constants(&child);
    EXPECT_EQ(constants.getScreenWidth(), 800.0);
    EXPECT_EQ(constants.getScreenHeight(), 600.0);
    EXPECT_FALSE(Constants::isScreenOrientationPortrait(&child));
    window.resize(600, 800);
    EXPECT_TRUE(Constants::isScreenOrientationPortrait(&child));
}

}  // namespace
}  // namespace tavrinex
