// A program whose shared client points at a server name that does not resolve.
#include "core/util/http/dio_handler.h"
#include "home/data/datasource/remote_datasource.h"
#include "support/fake_stores.h"
#include "support/server_call.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

TEST(EditProfileOffline, AnUnreachableServerMeansNoInternetConnection)
{
    testing::FakeStores stores;
    DioHandler::shared().initialize({QUrl("https://tavrinex-server.invalid"), QString::fromLatin1(testing::testApiKey)});

    const auto result = testing::awaitCall<EditProfileAPIResultModel>(
        [](auto completion) { HomeRemoteDatasource::instance().editUserOnServer(UserDetailsEntity{}, completion); });

    EXPECT_EQ(result.value(), (EditProfileAPIResultModel{{false, "No internet connection."}}));
}

}  // namespace
}  // namespace tavrinex
