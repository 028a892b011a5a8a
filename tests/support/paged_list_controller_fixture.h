#pragma once

#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "platform/stack_navigator.h"
#include "support/fake_stores.h"
#include "support/named_page.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace tavrinex::testing {

// A server list's controller over the shared fake server, reset, with a support folder of its
// own and the list's screen ("list") on the navigator, which the routes it opens go over.
class PagedListControllerTest : public ::testing::Test {
protected:
    PagedListControllerTest()
    {
        server.reset();
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        navigator.push(Route::page("list", [] { return namedPage("list"); }));
    }
    ~PagedListControllerTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    QTemporaryDir support;
    FakeStores stores;
    fake::FakeServer& server = sharedTestServer();
    VirtualScheduler scheduler;
    QWidget root;
    StackNavigator navigator{root};
    HomeRepository repository{HomeRemoteDatasource::instance(), scheduler};
};

}  // namespace tavrinex::testing
