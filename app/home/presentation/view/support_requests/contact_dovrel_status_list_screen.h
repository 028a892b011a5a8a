#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/support_requests/contact_dovrel_status_list_controller.h"
#include "home/presentation/view/support_requests/screen_focus.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace tavrinex {

// The learner's support requests, ten at a time, with "Create Request"; the next page is asked
// for when the end row comes into view or takes the focus.
class ContactDovrelStatusListScreen final : public QWidget {
public:
    ContactDovrelStatusListScreen(ScreenContext& context, ContactDovrelStatusListRoutes routes, bool progressShown = false);

    ContactDovrelStatusListController& controller() { return controller_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render(const ContactDovrelStatusListState& state);
    void showBody(PagedListBody body, const ContactDovrelStatusListState& state);
    void clearBody();
    void showBodyNow();
    QWidget* buildRows(const std::vector<ContactDovrelDetailsModel>& rows, bool endRow);
    QWidget* buildRow(const ContactDovrelDetailsModel& request, int index);
    QWidget* buildCreateButton();
    void askForNextPageIfEndRowShown();

    ScreenContext& context_;
    HomeRepository repository_;
    ContactDovrelStatusListController controller_;
    std::unique_ptr<ScreenFocus> focus_;
    bool progressShown_;
    QVBoxLayout* body_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPointer<QWidget> endRow_;
    std::optional<PagedListBody> shownBody_;
    std::vector<ContactDovrelDetailsModel> shownRows_;
    bool shownEndRow_ = false;
    // The row that takes the focus once the page the learner reached the end for is in.
    std::optional<int> continueAt_;
    Subscription listening_;
};

}  // namespace tavrinex
