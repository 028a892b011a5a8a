/*
 * Keeps the single process-wide LessonFlowQueries in a function-local RegisteredService created on
 * first use, so install and installed always reach the same holder; the message given to it covers
 * the case where nothing is installed.
 */
#include "core/util/session/lesson_flow_queries.h"

#include "core/util/registration/registered_service.h"

namespace tavrinex {
namespace {

RegisteredService<LessonFlowQueries>& registered()
{
    static RegisteredService<LessonFlowQueries> queries(QStringLiteral("No lesson flow queries are registered"));
    return queries;
}

}  // namespace

void LessonFlowQueries::install(std::unique_ptr<LessonFlowQueries> queries)
{
    registered().install(std::move(queries));
}

LessonFlowQueries& LessonFlowQueries::installed() { return registered().get(); }

}  // namespace tavrinex
