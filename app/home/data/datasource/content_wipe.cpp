/*
 * Empties a course language's content tables in the order TAVRINEX_WIPE_TABLES lists them, sending
 * each table's fraction after its delete and turning most failures into a logged false.
 */
#include "home/data/datasource/content_wipe.h"

#include "home/data/datasource/content_job_runner.h"
#include "home/data/datasource/remote_datasource.h"
#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

#include <exception>

namespace tavrinex {
namespace {

struct WipeStep {
    int (HomeRemoteDatasource::*deleteRows)(const QString& courseLanguage);
    double fraction;
};

#define TAVRINEX_WIPE_STEP(operation, getter, fraction) WipeStep{&HomeRemoteDatasource::operation, fraction},
// Each table entry expands to a member pointer and its fraction; the getter argument is not used
// here.
constexpr WipeStep wipeSteps[] = {TAVRINEX_WIPE_TABLES(TAVRINEX_WIPE_STEP)};
#undef TAVRINEX_WIPE_STEP

}  // namespace

bool wipeCourseLanguage(HomeRemoteDatasource& database, const ProgressPort& progress, const QString& courseLanguage)
{
    try {
        for (const WipeStep& step : wipeSteps) {
            (database.*step.deleteRows)(courseLanguage);
            progress.send(step.fraction);
        }
        return true;
    } catch (const UnwritableStorageError&) {
        // Storage that cannot be written is rethrown rather than turned into false, so the caller
        // sees it.
        throw;
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Exception accur in wipeAllDataFromLocalDatabase in deletion of local database. + ") +
                     QString::fromUtf8(error.what()));
        // Exceptions not derived from std::exception are not caught and pass on to the caller.
        return false;
    }
}

}  // namespace tavrinex
