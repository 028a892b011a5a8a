/*
 * Pages through the learner's support requests from the server and opens a request's details or
 * the new-request form. PagedServerList gets two functions: one passes a page token to the
 * usecase, the other turns each JSON page into its rows and total count. The constructor fetches
 * the first page. Any pushed screen that closes with a value reloads the list from its first page.
 */
#include "home/presentation/logic/support_requests/contact_dovrel_status_list_controller.h"

#include "home/data/model/contact_dovrel_status_list_model.h"

namespace tavrinex {

ContactDovrelStatusListController::ContactDovrelStatusListController(HomeRepositoryBase& repository,
                                                                     Navigator& navigator,
                                                                     ContactDovrelStatusListRoutes routes)
    : usecase_(repository),
      navigator_(navigator),
      routes_(std::move(routes)),
      pages_([this](const QString& page, auto completion) { usecase_.call(page, std::move(completion)); },
             [](const JsonValue& data) {
                 // Each page's complaints become the rows, and totalCount tells the paged list
                 // when no pages are left.
                 ContactDovrelStatusListModel page = ContactDovrelStatusListModel::fromJson(data);
                 return ListPage<ContactDovrelDetailsModel>{std::move(page.complaints), page.totalCount};
             })
{
    fetchComplaintStatusListFromServer();
}

ContactDovrelStatusListController::~ContactDovrelStatusListController() { guard_.release(); }

void ContactDovrelStatusListController::onTicketTapped(qsizetype index)
{
    // rowAt gives null for an index outside the loaded rows, so such a tap does nothing.
    const ContactDovrelDetailsModel* request = pages_.rowAt(index);
    if (request == nullptr)
        return;
    try {
        openAndRefreshOnValue(routes_.details(request->id));
    } catch (...) {
        logDeveloper(QStringLiteral("An unknown error occurred ") + errorText(std::current_exception()));
    }
}

void ContactDovrelStatusListController::navigateToContactDovrelScreen() { openAndRefreshOnValue(routes_.newRequest()); }

void ContactDovrelStatusListController::openAndRefreshOnValue(Route route)
{
    // Only a result that holds a value reloads the list, such as the true the confirmation's OK
    // pops with. A screen closed without a value leaves the list as it is.
    navigator_.pushForResult(std::move(route), guard_.wrap([this](const QVariant& result) {
        if (result.isValid())
            refreshDataAfterPop();
    }));
}

}  // namespace tavrinex
