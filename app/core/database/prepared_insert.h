#pragma once

#include "core/database/encoded_sql_values.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <map>
#include <mutex>
#include <vector>

namespace tavrinex {

// The insert texts of one table and one set of columns, for one row and for several at once,
// each made once and kept as long as this: the content sync inserts rows by the hundred thousand,
// from several threads, and the connection finds its statement by the text's storage.
class InsertTexts {
public:
    InsertTexts(QString table, QStringList columns);
    InsertTexts(const InsertTexts&) = delete;
    InsertTexts& operator=(const InsertTexts&) = delete;

    // From any thread.
    const QString& forRows(std::size_t rows) const;
    // An insert of no columns writes one row of defaults, so it joins no rows.
    bool joinsRows() const { return !columns_.isEmpty(); }

private:
    const QString table_;
    const QStringList columns_;
    const QString oneRow_;
    mutable std::mutex severalInUse_;
    mutable std::map<std::size_t, QString> several_;
};

// An insert's statement and values, ready to run: one row, or several of one statement joined.
struct PreparedInsert {
    const InsertTexts* texts = nullptr;
    EncodedSqlValues values;
    std::size_t rows = 1;

    const QString& sql() const { return texts->forRows(rows); }
};

// Joins the inserts into statements of `rowsPerStatement` rows each, the rest in statements of
// fewer: a statement of many rows costs SQLite far less per row. The rows of each statement keep
// their order, so each table gives its rows the same ids; rows of different statements are
// grouped, in the order their statements first come.
std::vector<PreparedInsert> joinedByStatement(std::vector<PreparedInsert> inserts, std::size_t rowsPerStatement);

}  // namespace tavrinex
