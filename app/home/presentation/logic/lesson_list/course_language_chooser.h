#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tavrinex {

// Where the learner chooses the course: the course-language dialog.
class CourseLanguageChooser {
public:
    // The code chosen (already stored by the first-run form; the menu form leaves storing it to
    // the caller), "" after CANCEL, none when closed another way.
    using Chosen = std::function<void(const std::optional<QString>& code)>;

    virtual ~CourseLanguageChooser() = default;
    // The first-run form closes only with a valid choice.
    virtual void choose(bool isFirstSelection, Chosen chosen) = 0;
};

}  // namespace tavrinex
