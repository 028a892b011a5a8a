#include "home/home_services.h"

#include "core/util/routing/lesson_screens.h"
#include "core/util/routing/navigation_service.h"
#include "core/util/routing/route_table.h"
#include "support/database_test.h"
#include "support/lesson_session.h"

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Home registered as the program does it (the services by the test program's start, the screens
// with a screen context): no route and no screen core opens is left a stand-in page.
class HomeServicesTest : public DatabaseTest {
protected:
    PlatformServices services;
    LessonScreenStack screens{services};
};

TEST_F(HomeServicesTest, EveryRouteAndScreenSlotIsHomesOwnScreenWhileTheScreensAreRegistered)
{
    QStringList routesStandingIn;
    for (const RouteTableRow& row : routeTable()) {
        if (row.screen.isStandIn())
            routesStandingIn.append(row.name);
    }
    EXPECT_EQ(routesStandingIn, QStringList());

    {
        Subscription homeScreens = registerHomeScreens(screens.context);
        EXPECT_EQ(LessonScreens::standIns(), QStringList());
        EXPECT_FALSE(SessionScreens::loginScreenIsStandIn());
    }
    // Once the registration ends (the application closing), the stand-ins are back.
    EXPECT_EQ(LessonScreens::standIns().size(), 8);
    EXPECT_TRUE(SessionScreens::loginScreenIsStandIn());
}

}  // namespace
