/*
 * Turns a per-cent score into a star rating, a rating into half-star fills and their spoken count,
 * and a click position into a rating in half-star steps.
 */
#include "core/util/dialogs/star_rating.h"

#include <algorithm>
#include <cmath>

namespace tavrinex {

double ratingFromPercentage(double percentage) { return percentage / 100.0 * starCount; }

std::array<StarFill, starCount> starFills(double rating)
{
    std::array<StarFill, starCount> fills{};
    for (int position = 1; position <= starCount; ++position) {
        StarFill& fill = fills[static_cast<std::size_t>(position - 1)];
        // A rating of 0.5 gives one half star, 0 or less leaves all five empty, and anything above
        // 4.5 fills all five.
        if (rating > position - 0.5)
            fill = StarFill::full;
        else if (rating > position - 1)
            fill = StarFill::half;
        else
            fill = StarFill::empty;
    }
    return fills;
}

double starsShown(const std::array<StarFill, starCount>& fills)
{
    double stars = 0.0;
    for (const StarFill fill : fills)
        stars += fill == StarFill::full ? 1.0 : fill == StarFill::half ? 0.5 : 0.0;
    return stars;
}

double ratingAtClick(double x, int starSize, int gap)
{
    const double slot = starSize + 2.0 * gap;
    // With starSize 40 and gap 5 a slot is 50: x = 120 is star 2, 20 in, so on the left half,
    // giving 2.5; x past the bar clamps to the last star, and a negative x gives 0.5.
    const int star = std::clamp(static_cast<int>(std::floor(x / slot)), 0, starCount - 1);
    const bool leftHalf = x - star * slot < slot / 2;
    return star + (leftHalf ? 0.5 : 1.0);
}

}  // namespace tavrinex
