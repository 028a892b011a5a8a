/*
 * Gives the test summary controller its dialogs through a navigator held by reference, which must
 * outlive this object. certificateOffer is the question text that the certificate offer shows.
 */
#pragma once

#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_summary_dialogs.h"
#include "platform/navigator.h"

namespace tavrinex {

// The summary's dialogs as routes over the navigator's top screen.
class NavigatorTestSummaryDialogs final : public TestSummaryDialogs {
public:
    static inline const QString certificateOffer =
        QStringLiteral("Would you like to download the certificate now?\n\nPlease Note:this will require active "
                       "internet connection");

    explicit NavigatorTestSummaryDialogs(Navigator& navigator) : navigator_(navigator) {}

    void offerCertificate(std::function<void(const QString& result)> onResult) override;
    void showLessonLocked(std::function<void()> onOkay) override;

private:
    Navigator& navigator_;
};

}  // namespace tavrinex
