/*
 * Checks the star rating arithmetic and the widget built on it. A percentage becomes a rating out
 * of five, the rating becomes per-star fills rounded up to halves, and a click position becomes a
 * half or whole star. The widget then shows, announces and prints the rating it holds.
 */
#include "core/util/dialogs/rating_star.h"
#include "core/util/dialogs/star_rating.h"
#include "support/accessibility_probe.h"
#include "support/log_capture.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

constexpr StarFill F = StarFill::full;
constexpr StarFill H = StarFill::half;
constexpr StarFill E = StarFill::empty;

TEST(StarRatingTest, PercentageShowsFullHalfAndEmptyStars)
{
    const struct {
        double percentage;
        std::array<StarFill, starCount> fills;
        double starsShown;
    } cases[] = {
        {100, {F, F, F, F, F}, 5},
        {50, {F, F, H, E, E}, 2.5},
        {30, {F, H, E, E, E}, 1.5},
        {0, {E, E, E, E, E}, 0},
        {24, {F, H, E, E, E}, 1.5},  // 1.2: above 1, up to 1.5 is a half
        {33, {F, F, E, E, E}, 2},    // 1.65: above 1.5 is full
        {4, {H, E, E, E, E}, 0.5},   // 0.2
        {90, {F, F, F, F, H}, 4.5},
        {91, {F, F, F, F, F}, 5},  // 4.55
    };
    // The rating is the percentage over 20. 24 gives 1.2, and a fractional part up to .5 makes a
    // half star; 33 gives 1.65, which rounds up to a full second star.
    for (const auto& c : cases) {
        const double rating = ratingFromPercentage(c.percentage);
        EXPECT_EQ(starFills(rating), c.fills) << c.percentage;
        EXPECT_EQ(starsShown(starFills(rating)), c.starsShown) << c.percentage;
    }
    EXPECT_EQ(ratingFromPercentage(30), 1.5);
}

TEST(StarRatingTest, ClickGivesTheStarUnderItWithHalvesOnTheLeft)
{
    // Each star takes 48: a gap of 4, the star of 40, a gap of 4.
    const struct {
        double x;
        double rating;
    } cases[] = {{0, 0.5}, {23.9, 0.5}, {24, 1}, {47.9, 1}, {48, 1.5}, {100, 2.5}, {239, 5}, {500, 5}, {-3, 0.5}};
    // Each slot is 48 wide and the left half of a slot gives .5. For example, 100 is 4 into the
    // third slot (96 to 144), so it gives 2.5. Positions past either end give 0.5 and 5.
    for (const auto& c : cases)
        EXPECT_EQ(ratingAtClick(c.x, 40, 4), c.rating) << c.x;
}

TEST(StarRatingTest, ClickShowsTheClickedRatingAndPrintsBothRatings)
{
    LogCapture log;
    RatingStar stars(50);
    stars.resize(stars.sizeHint());
    // Five slots of 48 make the width 240, and a star of 40 sets the height.
    EXPECT_EQ(stars.sizeHint(), QSize(240, 40));
    EXPECT_EQ(accessibleElement(&stars), (AccessibleElement{QAccessible::StaticText, "2.5 of 5 stars"}));

    // 170 is 26 into the fourth slot (144 to 192), past its middle at 24, so it gives a whole
    // fourth star.
    QTest::mouseClick(&stars, Qt::LeftButton, {}, QPoint(170, 20));  // right half of the fourth star
    EXPECT_EQ(stars.shownRating(), 4);
    EXPECT_EQ(accessibleElement(&stars).name, "4 of 5 stars");
    // Standard output gets the starting rating and then the clicked one.
    EXPECT_EQ(log.lines(LogChannel::StandardOutput), QStringList({"2.5", "4"}));
}

}  // namespace
