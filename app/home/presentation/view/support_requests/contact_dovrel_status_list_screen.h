#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/support_requests/contact_dovrel_status_list_controller.h"
#include "home/presentation/view/paged_list/paged_list_page.h"

#include <QWidget>

namespace tavrinex {

// The learner's support requests, ten at a time, with "Create Request"; the next page is asked
// for when the end row comes into view or takes the focus.
class ContactDovrelStatusListScreen final : public QWidget {
public:
    ContactDovrelStatusListScreen(ScreenContext& context, ContactDovrelStatusListRoutes routes, bool progressShown = false);

    ContactDovrelStatusListController& controller() { return controller_; }

private:
    void render(const ContactDovrelStatusListState& state);
    void showBody(PagedListBody body, const ContactDovrelStatusListState& state);
    QWidget* buildRow(const ContactDovrelDetailsModel& request, int index);
    QWidget* buildCreateButton();

    ScreenContext& context_;
    HomeRepository repository_;
    ContactDovrelStatusListController controller_;
    PagedListPage page_;
    bool progressShown_;
    std::optional<PagedListBody> shownBody_;
    std::vector<ContactDovrelDetailsModel> shownRows_;
    bool shownEndRow_ = false;
    // The row that takes the focus once the page the learner reached the end for is in.
    std::optional<int> continueAt_;
    Subscription listening_;
};

}  // namespace tavrinex
