#pragma once

#include "core/database/column.h"

#include <QString>

#include <span>
#include <vector>

namespace tavrinex {

// What an insert/update record holds for one column.
enum class ValueState { Absent, Null, Present };

struct IntegrityFailure {
    QString fieldName;
    QString reason;
    bool operator==(const IntegrityFailure&) const = default;
};

// The failed columns of a record, in column order; empty when the record may be written.
struct IntegrityReport {
    std::vector<IntegrityFailure> failures;

    bool isValid() const { return failures.empty(); }
    // One line per failure: "• ", the field name, ": ", the reason and a line break.
    QString text() const;
};

IntegrityReport checkIntegrity(std::span<const ColumnDef> columns, const std::vector<ValueState>& states,
                               bool isInserting);

// Throws InvalidDataError naming the record by its text form, unless the report is valid.
void refuseInvalid(const IntegrityReport& report, const QString& recordText);

}  // namespace tavrinex
