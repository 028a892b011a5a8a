/*
 * Makes insert statement texts and caches them, and groups prepared inserts so that the rows of
 * one statement run as multi-row inserts.
 */
#include "core/database/prepared_insert.h"

#include "core/database/table_sql.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tavrinex {

InsertTexts::InsertTexts(QString table, QStringList columns)
    : table_(std::move(table)), columns_(std::move(columns)), oneRow_(insertStatement(table_, columns_))
{
}

const QString& InsertTexts::forRows(std::size_t rows) const
{
    // Single rows, and texts with no columns, always get oneRow_. Any other row count is built
    // under the lock on its first request and then cached. References to map entries stay valid as
    // entries are added, so the returned reference lasts as long as this object.
    if (rows <= 1 || !joinsRows())
        return oneRow_;
    const std::lock_guard lock(severalInUse_);
    const auto [entry, added] = several_.try_emplace(rows);
    if (added)
        entry->second = insertStatement(table_, columns_, rows);
    return entry->second;
}

std::vector<PreparedInsert> joinedByStatement(std::vector<PreparedInsert> inserts, std::size_t rowsPerStatement)
{
    // The statements in the order they first come, each with its rows.
    std::vector<std::vector<PreparedInsert*>> statements;
    for (PreparedInsert& insert : inserts) {
        // Statements are matched by InsertTexts pointer, not by comparing their text.
        auto same = std::find_if(statements.begin(), statements.end(),
                                 [&](const auto& rows) { return rows.front()->texts == insert.texts; });
        if (same == statements.end())
            statements.push_back({&insert});
        else
            same->push_back(&insert);
    }
    std::vector<PreparedInsert> joined;
    std::vector<const EncodedSqlValues*> parts;
    for (const std::vector<PreparedInsert*>& rows : statements) {
        const std::size_t perStatement =
            rows.front()->texts->joinsRows() ? std::max<std::size_t>(rowsPerStatement, 1) : 1;
        for (std::size_t first = 0, end = 0; first < rows.size(); first = end) {
            // A short last statement is cut into powers of two, so a connection compiles few texts.
            const std::size_t left = rows.size() - first;
            // With 300 rows and 128 per statement, the statements get 128, 128, 32, 8 and 4 rows:
            // 44 rows are left after two full statements, and each step takes the largest power of
            // two that fits.
            end = first + (left >= perStatement ? perStatement : std::bit_floor(left));
            PreparedInsert statement{rows[first]->texts, {}, 0};
            parts.clear();
            for (std::size_t i = first; i < end; ++i) {
                parts.push_back(&rows[i]->values);
                // Row counts are summed, because one part may itself already hold several rows.
                statement.rows += rows[i]->rows;
            }
            // A lone row's values are moved rather than joined, which avoids a copy.
            statement.values = end - first == 1 ? std::move(rows[first]->values) : EncodedSqlValues::joined(parts);
            joined.push_back(std::move(statement));
            // The joined rows' own values go at once: a lesson's rows are not held twice.
            for (std::size_t i = first; i < end; ++i)
                rows[i]->values = {};
        }
    }
    return joined;
}

}  // namespace tavrinex
