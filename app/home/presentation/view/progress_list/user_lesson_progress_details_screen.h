#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/progress_list/user_lesson_progress_details_controller.h"
#include "home/presentation/view/support_requests/screen_focus.h"

#include <QWidget>

class QVBoxLayout;

namespace tavrinex {

// The attempts of one lesson: status and last update, each cell one focusable element with
// its own screen-reader label; the focus starts on the first attempt's status.
class UserLessonProgressDetailsScreenAndroid final : public QWidget {
public:
    UserLessonProgressDetailsScreenAndroid(ScreenContext& context, const QString& progressId);

    UserLessonProgressDetailsController& controller() { return controller_; }

private:
    void render(const UserLessonProgressDetailsState& state);
    QWidget* buildTable(const std::vector<ProgressRow>& attempts);

    ScreenContext& context_;
    HomeRepository repository_;
    UserLessonProgressDetailsController controller_;
    std::unique_ptr<ScreenFocus> focus_;
    QVBoxLayout* body_ = nullptr;
    Subscription listening_;
};

}  // namespace tavrinex
