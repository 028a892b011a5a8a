/*
 * Builds the three support-request page routes, each with an empty title and a factory that makes
 * its screen. The list screen is given its routes to a new request and to a request's details
 * through contactDovrelStatusListRoutes. Every factory captures the context by reference, and the
 * complaint id by value.
 */
#include "home/presentation/view/support_requests/support_request_routes.h"

#include "home/presentation/view/support_requests/contact_dovrel_details_screen.h"
#include "home/presentation/view/support_requests/contact_dovrel_screen.h"
#include "home/presentation/view/support_requests/contact_dovrel_status_list_screen.h"

namespace tavrinex {

Route contactDovrelStatusListRoute(ScreenContext& context)
{
    return Route::page(QString(), [&context] {
        return std::make_unique<ContactDovrelStatusListScreen>(context, contactDovrelStatusListRoutes(context));
    });
}

Route contactDovrelRoute(ScreenContext& context)
{
    return Route::page(QString(), [&context] { return std::make_unique<ContactDovrelScreen>(context); });
}

Route contactDovrelDetailsRoute(ScreenContext& context, qint64 complaintId)
{
    return Route::page(QString(),
                       [&context, complaintId] { return std::make_unique<ContactDovrelDetailsScreen>(context, complaintId); });
}

ContactDovrelStatusListRoutes contactDovrelStatusListRoutes(ScreenContext& context)
{
    // Aggregate initialisation, so the first callable fills the first field of
    // ContactDovrelStatusListRoutes and the second fills the next.
    return {
        [&context] { return contactDovrelRoute(context); },
        [&context](qint64 complaintId) { return contactDovrelDetailsRoute(context, complaintId); },
    };
}

}  // namespace tavrinex
