#pragma once

#include <QString>

#include <functional>

namespace tavrinex {

// The dialogs the test summary opens, without building a widget. Each callback runs once, when
// its dialog has closed.
class TestSummaryDialogs {
public:
    virtual ~TestSummaryDialogs() = default;

    // The certificate offer: "Yes" for "Download", "No" for "Cancel", empty when closed otherwise.
    virtual void offerCertificate(std::function<void(const QString& result)> onResult) = 0;
    // The notice that the previous test must be completed first; onOkay runs at its "OKAY".
    virtual void showLessonLocked(std::function<void()> onOkay) = 0;
};

}  // namespace tavrinex
