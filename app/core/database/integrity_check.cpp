/*
 * Compares each column's value state in a record with that column's option, and turns any failures
 * into an InvalidDataError whose message holds the record's text and one line per failed field.
 */
#include "core/database/integrity_check.h"

#include "core/database/database_errors.h"

namespace tavrinex {

QString IntegrityReport::text() const
{
    QString text;
    for (const IntegrityFailure& failure : failures)
        text += QStringLiteral("• ") + failure.fieldName + QStringLiteral(": ") + failure.reason + u'\n';
    return text;
}

IntegrityReport checkIntegrity(std::span<const ColumnDef> columns, const std::vector<ValueState>& states,
                               bool isInserting)
{
    IntegrityReport report;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnDef& column = columns[i];
        // Names are made only for a failure: most records pass.
        const auto fail = [&](const QString& reason) {
            report.failures.push_back({QString::fromUtf8(column.fieldName), reason});
        };
        // states.at throws std::out_of_range when states has fewer entries than columns. A Null
        // fails in every column that is not Nullable, auto-increment keys included, on insert and
        // update alike. An Absent value fails only when inserting into a NotNull column.
        if (states.at(i) == ValueState::Null && !column.nullable())
            fail(QStringLiteral("This column is not nullable and doesn't have a default value. Null fields thus "
                                "can't be inserted."));
        else if (states.at(i) == ValueState::Absent && isInserting && column.requiredOnInsert())
            fail(QStringLiteral("This value was required, but isn't present"));
    }
    return report;
}

void refuseInvalid(const IntegrityReport& report, const QString& recordText)
{
    // A valid report returns without doing anything.
    if (!report.isValid())
        throw InvalidDataError(QStringLiteral("Sorry, ") + recordText +
                               QStringLiteral(" cannot be used for that because: \n") + report.text());
}

}  // namespace tavrinex
