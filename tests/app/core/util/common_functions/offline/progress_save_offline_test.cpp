// A program whose shared client points at a server that no longer listens.
#include "core/util/common_functions/common_function_util.h"
#include "core/util/http/dio_handler.h"
#include "home/data/datasource/local_sf_storage.h"
#include "support/database_test.h"
#include "support/event_loop_wait.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// The DatabaseTest base supplies database(), whose userProgressTable is checked after the save.
class ProgressSaveOffline : public testing::DatabaseTest {};

TEST_F(ProgressSaveOffline, TheLocalRecordIsCompletedAndTheSaveCompletes)
{
    // The server lives only long enough to produce settings. Resetting it leaves the shared
    // DioHandler pointing at an address where nothing listens.
    auto stopped = std::make_unique<fake::FakeServer>(testing::testApiKey);
    DioHandler::shared().initialize(testing::settingsFor(*stopped));
    stopped.reset();
    LocalSfStorage().changeCourseLanguage("MR");

    bool done = false;
    // The save is a first attempt for sub-lesson "S1" with zero counts, and the lambda marks
    // completion.
    CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(false, "S1", 0, 0, 0, [&] { done = true; });

    // The request fails, yet the completion callback must still run, and the single local row must
    // read completed, with the stored code "MR" saved in lower case.
    ASSERT_TRUE(testing::waitUntil([&] { return done; }));
    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].status, "completed");
    EXPECT_EQ(rows[0].language, "mr");
}

}  // namespace
}  // namespace tavrinex
