#pragma once

#include <QString>

namespace tavrinex {

// What the test summary shows once its result may be heard.
struct TestSummaryViewState {
    bool shown = false;
    double scoreRating = 0.0;
    QString scoreLabel;
    QString feedbackMessage;

    bool operator==(const TestSummaryViewState&) const = default;
};

// Whether the summary is reading the course's configuration row.
struct FetchConfigState {
    bool loading = false;

    bool operator==(const FetchConfigState&) const = default;
};

}  // namespace tavrinex
