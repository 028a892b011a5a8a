#pragma once

#include "support/database_test.h"
#include "home/data/datasource/remote_isolate_datasource.h"
#include "support/event_loop_wait.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tavrinex::testing {

// Runs the content sync's background operations against the test's own database file and
// collects what reaches the UI thread: the progress messages and the one result.
class ContentJobTest : public DatabaseTest {
protected:
    // Starts the operation with this test's listener and completion and waits for its end.
    template <typename Start>
    Outcome<bool> run(Start&& start)
    {
        progress.clear();
        std::optional<Outcome<bool>> result;
        int completions = 0;
        start(RemoteIsolateDatasource(scheduler), [this](double fraction) { progress.push_back(fraction); },
              [&](Outcome<bool> outcome) {
                  ++completions;
                  result = std::move(outcome);
              });
        EXPECT_TRUE(waitUntil([&] {
            scheduler.runPending();
            return result.has_value();
        }));
        scheduler.runPending();
        EXPECT_EQ(completions, 1);
        return result.value_or(Outcome<bool>::failure(nullptr));
    }

    // The rows of the table whose course_language_id is the code.
    int rowsOf(const char* table, const QString& courseLanguage)
    {
        const auto rows = database().database().query(
            QStringLiteral("SELECT COUNT(*) AS n FROM \"%1\" WHERE course_language_id = ?").arg(table), {courseLanguage});
        return int(std::get<qint64>(rows.at(0).value(QStringLiteral("n"))));
    }

    VirtualScheduler scheduler;
    std::vector<double> progress;
};

}  // namespace tavrinex::testing
