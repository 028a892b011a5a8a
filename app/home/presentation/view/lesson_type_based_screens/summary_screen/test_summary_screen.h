#pragma once

#include "core/util/routing/lesson_screens.h"
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_summary_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"
#include "home/presentation/view/lesson_type_based_screens/summary_screen/navigator_test_summary_dialogs.h"

#include <QWidget>

class QLabel;

namespace tavrinex {

// The screen that ends a test lesson: the stars, "Test Score : <label>" and the encouragement.
// The program speaks the result itself, so only the score text is in the screen reader's tree;
// it takes the focus. Keys alone work it.
class TestSummaryScreen final : public QWidget {
public:
    TestSummaryScreen(ScreenContext& context, const TestSummaryArguments& arguments);
    ~TestSummaryScreen() override;

    TestSummaryController& controller() { return controller_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render(const TestSummaryViewState& state);

    LessonScreenServices services_;
    NavigatorTestSummaryDialogs dialogs_;
    TestSummaryController controller_;
    QLabel* score_;
    QWidget* content_;
    QLabel* feedback_ = nullptr;
    Subscription viewListener_;
};

}  // namespace tavrinex
