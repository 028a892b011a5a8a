#pragma once

#include "home/data/model/contact_dovrel_details_model.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "home/presentation/logic/paged_list/paged_server_list.h"
#include "platform/navigator.h"

#include <functional>

namespace tavrinex {

using ContactDovrelStatusListState = PagedListState<ContactDovrelDetailsModel>;

// Where the request list leads: the new-request form and one request's details.
struct ContactDovrelStatusListRoutes {
    std::function<Route()> newRequest;
    std::function<Route(qint64 complaintId)> details;
};

// The learner's support requests, ten a page. A form or details screen that closes with a value
// (a request sent or cancelled) makes the list fetch again from page 1.
class ContactDovrelStatusListController {
public:
    // Starts fetching page 1.
    ContactDovrelStatusListController(HomeRepositoryBase& repository, Navigator& navigator,
                                      ContactDovrelStatusListRoutes routes);
    ~ContactDovrelStatusListController();

    ContactDovrelStatusListController(const ContactDovrelStatusListController&) = delete;
    ContactDovrelStatusListController& operator=(const ContactDovrelStatusListController&) = delete;

    Observable<ContactDovrelStatusListState>& listState() { return pages_.listState; }
    const PagedServerList<ContactDovrelDetailsModel>& pages() const { return pages_; }

    void fetchComplaintStatusListFromServer() { pages_.fetch(); }
    // The end row came into view.
    void loadNextPage() { pages_.loadNextPage(); }
    void refreshDataAfterPop() { pages_.reloadFromFirstPage(); }
    // Opens the details of the row at index; an index outside the rows shown opens nothing.
    void onTicketTapped(qsizetype index);
    // "Create Request".
    void navigateToContactDovrelScreen();

private:
    void openAndRefreshOnValue(Route route);

    ContactDovrelStatusListUsecase usecase_;
    Navigator& navigator_;
    ContactDovrelStatusListRoutes routes_;
    PagedServerList<ContactDovrelDetailsModel> pages_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
