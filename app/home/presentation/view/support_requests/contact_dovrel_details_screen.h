#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/support_requests/contact_dovrel_details_controller.h"
#include "home/presentation/view/support_requests/screen_focus.h"

#include <QWidget>

class QVBoxLayout;

namespace tavrinex {

// One support request: number, reason (focused when shown), the lesson name for a lesson's
// request (spoken by the screen itself), description, status chip, "Delete Request" while it
// is pending and the resolver's comment when there is one.
class ContactDovrelDetailsScreen final : public QWidget {
public:
    ContactDovrelDetailsScreen(ScreenContext& context, qint64 complaintId);

    ContactDovrelDetailsController& controller() { return controller_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render(const ContactDovrelDetailsState& state);
    QWidget* buildDetails(const ContactDovrelDetailsModel& request);

    ScreenContext& context_;
    HomeRepository repository_;
    ContactDovrelDetailsController controller_;
    std::unique_ptr<ScreenFocus> focus_;
    QVBoxLayout* body_ = nullptr;
    QWidget* lessonName_ = nullptr;
    QWidget* reason_ = nullptr;
    Subscription listening_;
};

}  // namespace tavrinex
