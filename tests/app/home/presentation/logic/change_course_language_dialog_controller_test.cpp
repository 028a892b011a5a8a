/*
 * Checks the course-language dialog controller against its fixed list of choices, where index 0 is
 * a "SelectLanguage" placeholder, through three behaviours. First, init picks the starting index
 * from the stored course language. Second, onSubmit refuses the placeholder with an error text and
 * writes nothing. Third, a real choice is written to LocalSfStorage, returned and clears the
 * error. Every fixture starts over FakeStores, so no course language is stored until a case writes
 * one. A controller is built, given init() and only then read or submitted.
 */
#include "home/presentation/logic/change_course_language_dialog_controller.h"

#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "support/fake_stores.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// Members initialise in declaration order, so the fake stores exist before the repository and
// controller are built over them.
class ChangeCourseLanguageDialogControllerTest : public ::testing::Test {
protected:
    testing::FakeStores stores;
    HomeRepository repository{HomeRemoteDatasource::instance()};
    ChangeCourseLanguageDialogController controller{repository};
};

// Labels are checked in the same order as codes, so a label at an index names the code at that
// index.
TEST_F(ChangeCourseLanguageDialogControllerTest, OffersTheFourCoursesAfterThePlaceholder)
{
    QStringList codes;
    QStringList labels;
    for (const CourseLanguageChoice& choice : ChangeCourseLanguageDialogController::choices()) {
        codes << choice.code;
        labels << choice.label;
    }
    EXPECT_EQ(codes, QStringList({"SelectLanguage", "MR", "HI", "EN_MR", "EN_HI"}));
    EXPECT_EQ(labels, QStringList({"Select Language", "Marathi", "Hindi", "English Typing Marathi Instructions",
                                   "English Typing Hindi Instructions"}));
}

TEST_F(ChangeCourseLanguageDialogControllerTest, OpensOnTheStoredCourseOnlyWhenItIsOfferedExactly)
{
    // Each pair is a stored code and the index init must open on. Nothing stored, a lower-case
    // code, a prefix, an unlisted code or an empty string all fall back to the placeholder at 0.
    const std::pair<std::optional<QString>, int> cases[] = {
        {std::nullopt, 0}, {"EN_MR", 3}, {"HI", 2}, {"hi", 0}, {"EN", 0}, {"DE", 0}, {"", 0},
    };
    // The stores persist across cases and nothing clears them, so the nothing-stored case must run
    // first.
    for (const auto& [stored, index] : cases) {
        SCOPED_TRACE(stored.value_or("none").toStdString());
        if (stored)
            LocalSfStorage().changeCourseLanguage(*stored);
        // A fresh controller per case, so init reads the value just stored.
        ChangeCourseLanguageDialogController opened(repository);
        opened.init();
        EXPECT_EQ(opened.selectedIndex(), index);
        // selectedLanguage is the code at selectedIndex, so a fallback reads as "SelectLanguage".
        EXPECT_EQ(opened.selectedLanguage(), ChangeCourseLanguageDialogController::choices()[std::size_t(index)].code);
    }
}

TEST_F(ChangeCourseLanguageDialogControllerTest, OkStoresTheChosenCodeOnlyOnceACourseIsChosen)
{
    controller.init();
    EXPECT_EQ(controller.onSubmit(), std::nullopt);
    EXPECT_EQ(controller.errorText.value(), "Please select a language to continue");
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), std::nullopt);

    // Going back to the placeholder after a course undoes the choice, so submitting is refused
    // again.
    controller.selectLanguage("HI");
    controller.selectLanguage("SelectLanguage");
    EXPECT_EQ(controller.onSubmit(), std::nullopt);
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), std::nullopt);

    controller.selectLanguage("EN_HI");
    // Success returns the stored code and empties the error text.
    EXPECT_EQ(controller.onSubmit(), "EN_HI");
    EXPECT_EQ(controller.errorText.value(), "");
    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), "EN_HI");
}

// The refusal goes once a course is chosen, so it is not read again on the way to OK.
TEST_F(ChangeCourseLanguageDialogControllerTest, ChoosingACourseTakesTheRefusalAway)
{
    controller.init();
    EXPECT_EQ(controller.onSubmit(), std::nullopt);
    // Choosing the placeholder again keeps the refusal.
    controller.selectLanguage("SelectLanguage");
    EXPECT_EQ(controller.errorText.value(), "Please select a language to continue");
    controller.selectLanguage("HI");
    EXPECT_EQ(controller.errorText.value(), "");
}

}  // namespace
}  // namespace tavrinex
