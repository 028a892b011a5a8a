/*
 * Runs the same property tests over every configuration table, each created in a temporary SQLite
 * file. They cover how the text placeholder null is stored, how SQL NULL is refused in required
 * columns, how equality and hashing react to one changed field, and what an all-absent record
 * fails. The helpers build a record with every field set to its placeholder, and a copy with one
 * field changed. The tests rely on forEachField visiting fields in the same order as
 * table.columns().
 */
#include "app/core/database/configuration_table_list.h"
#include "core/database/sqlite_connection.h"
#include "core/database/table_sql.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// The exact failure text expected for null in a non-nullable column, on insert and on update
// alike.
const QString notNullable = "This column is not nullable and doesn't have a default value. Null fields thus can't be "
                            "inserted.";

// What the content save writes for a value the server left out.
void setMissingValue(Value<QString>& value) { value = QStringLiteral("null"); }
// Integers become 0 and flags false; only text fields carry the string null.
void setMissingValue(Value<qint64>& value) { value = qint64(0); }
void setMissingValue(Value<bool>& value) { value = false; }

template <typename Companion>
Companion missingValues()
{
    // Every field ends up present, so the record binds all columns.
    Companion record;
    forEachField(record, [](const ColumnDef&, auto& value) { setMissingValue(value); });
    return record;
}

// Chosen for insert/update fields, so any companion field becomes null.
template <typename T> void change(Value<T>& value) { value = std::nullopt; }
// For a read row: an optional flips between empty and a default value, a bool flips, an integer
// goes up by one, and text gains an x (null becomes nullx).
template <typename T> void change(T& value)
{
    if constexpr (IsOptional<T>::value)
        value = value ? T() : T(typename T::value_type());
    else if constexpr (std::is_same_v<T, bool>)
        value = !value;
    else if constexpr (std::is_same_v<T, qint64>)
        ++value;
    else
        value += u'x';
}

// The record with the field at `index` changed: another value, or null in an insert/update record.
template <typename Record>
Record changedAt(Record record, std::size_t index)
{
    // at counts fields in visiting order, so only the index-th field changes; an index past the
    // last field leaves the record unchanged.
    std::size_t at = 0;
    forEachField(record, [&](const ColumnDef&, auto& value) {
        if (at++ == index)
            change(value);
    });
    return record;
}

class ConfigurationFamily : public ::testing::Test {
protected:
    template <typename Visit>
    void forEachCreatedTable(Visit&& visit)
    {
        // The create statement runs on the shared connection before the description is bound to
        // it, so each table starts empty.
        forEachConfigurationTable([&](auto companion) {
            using Companion = typename decltype(companion)::type;
            connection.execute(DescriptionOf<Companion>::createStatement());
            visit(companion, DescriptionOf<Companion>(connection));
        });
    }

    QTemporaryDir folder;
    SqliteConnection connection{folder.filePath("configuration.db")};
};

TEST_F(ConfigurationFamily, TheTextNullIsAnOrdinaryValueAndReadsBackAsText)
{
    forEachCreatedTable([&](auto companion, const auto& table) {
        using Companion = typename decltype(companion)::type;
        const Companion record = missingValues<Companion>();
        EXPECT_TRUE(table.validateIntegrity(record, true).isValid()) << record.toString().toStdString();
        table.insert(record);

        const auto rows = table.select();
        ASSERT_EQ(rows.size(), 1u);
        const nlohmann::ordered_json json = rows[0].toJson();
        // Non-string values, from the integer and flag placeholders, are skipped. Every text
        // column must read back as the text null, not as JSON null.
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) {
                EXPECT_EQ(value, "null") << Companion::Table::sqlName << '.' << key;
            }
        }
    });
}

TEST_F(ConfigurationFamily, SqlNullIsRefusedByTheCheckAndByTheFileInEveryColumnThatIsNotNullable)
{
    forEachCreatedTable([&](auto companion, const auto& table) {
        using Companion = typename decltype(companion)::type;
        const Companion record = missingValues<Companion>();
        const BoundColumns bound = record.toColumns();
        for (std::size_t i = 0; i < table.columns().size(); ++i) {
            const ColumnDef& column = table.columns()[i];
            // The null goes in twice: through the typed record for validation, and as an empty
            // SqlValue at index i of the raw values. That indexing assumes toColumns binds every
            // column in column order.
            const Companion withNull = changedAt(record, i);
            SqlValues values = bound.values;
            values[i] = SqlValue();
            const QString insertWithNull = insertStatement(table.aliasedName(), bound.names);
            if (column.nullable()) {
                EXPECT_TRUE(table.validateIntegrity(withNull, true).isValid()) << column.sqlName;
                continue;
            }
            for (const bool isInserting : {true, false})
                EXPECT_EQ(table.validateIntegrity(withNull, isInserting).failures,
                          (std::vector<IntegrityFailure>{{column.fieldName, notNullable}}))
                    << Companion::Table::sqlName << '.' << column.sqlName;
            // SQLite itself must refuse the raw insert, so NOT NULL is enforced by the file as
            // well as by validateIntegrity; the check after the loop confirms no refused insert
            // left a row.
            EXPECT_THROW(connection.execute(insertWithNull, values), SqliteError) << column.sqlName;
        }
        EXPECT_TRUE(table.select().empty()) << Companion::Table::sqlName;
    });
}

TEST_F(ConfigurationFamily, TwoReadsOfARowAreEqualAndAnyChangedFieldMakesItDiffer)
{
    forEachCreatedTable([&](auto companion, const auto& table) {
        using Companion = typename decltype(companion)::type;
        table.insert(missingValues<Companion>());
        const auto first = table.select().at(0);
        const auto second = table.select().at(0);
        // Two reads of one row must be equal and hash alike. Then each single-field change, such
        // as null to nullx or 0 to 1, must alter both equality and the hash.
        EXPECT_EQ(first, second);
        EXPECT_EQ(first.hashCode(), second.hashCode());

        for (std::size_t i = 0; i < table.columns().size(); ++i) {
            const auto changed = changedAt(first, i);
            EXPECT_NE(changed, first) << Companion::Table::sqlName << '.' << table.columns()[i].sqlName;
            EXPECT_NE(changed.hashCode(), first.hashCode()) << table.columns()[i].sqlName;
        }
    });
}

TEST_F(ConfigurationFamily, AnEmptyRecordLacksEveryRequiredColumnOnInsertOnly)
{
    forEachCreatedTable([&](auto companion, const auto& table) {
        using Companion = typename decltype(companion)::type;
        // An all-absent record fails insert validation once per non-nullable column, in column
        // order, yet passes update validation and binds no columns at all.
        std::vector<IntegrityFailure> expected;
        for (const ColumnDef& column : table.columns())
            if (!column.nullable())
                expected.push_back({column.fieldName, "This value was required, but isn't present"});
        EXPECT_EQ(table.validateIntegrity(Companion{}, true).failures, expected);
        EXPECT_TRUE(table.validateIntegrity(Companion{}, false).isValid());
        EXPECT_TRUE(Companion{}.toColumns().names.isEmpty());
        EXPECT_TRUE(Companion{}.toString().endsWith(", rowid: Value.absent())"));
    });
}

}  // namespace
