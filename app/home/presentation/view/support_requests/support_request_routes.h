#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/support_requests/contact_dovrel_status_list_controller.h"

namespace tavrinex {

// The support request screens as unnamed pages, each a new screen with its own controller. The
// list and the form close without a value unless a request was sent or cancelled (true).
Route contactDovrelStatusListRoute(ScreenContext& context);
Route contactDovrelRoute(ScreenContext& context);
Route contactDovrelDetailsRoute(ScreenContext& context, qint64 complaintId);
ContactDovrelStatusListRoutes contactDovrelStatusListRoutes(ScreenContext& context);

}  // namespace tavrinex
