#pragma once

#include "core/database/column.h"
#include "core/database/condition.h"
#include "core/database/table_description.h"
#include "core/database/table_record.h"
#include "core/database/value.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <cstddef>
#include <tuple>

// A table is declared once, as a column list and one line that names it:
//
//   #define TAVRINEX_LESSON_COLUMNS(COLUMN)
//       COLUMN(serverId, "server_id", Text, NotNull)
//       COLUMN(practiceOnly, "practice_only", Boolean, NotNull)     (lines joined by backslashes)
//   TAVRINEX_TABLE(LessonTable, "lesson_table", TAVRINEX_LESSON_COLUMNS)
//   TAVRINEX_ROWID_COMPANION(LessonTable, TAVRINEX_LESSON_COLUMNS)
//
// Each COLUMN gives the field name, the SQL name, the kind (Text, Integer, Boolean, DateTime,
// Real) and the option (NotNull, Nullable, AutoIncrementKey). From it follow:
//   LessonTable           the table definition: SQL name, column list, a ColumnRef per column
//   LessonTableData       the row record: one field per column, ==, hashCode, toString, toJson
//   LessonTableTable      the table description (TableDescription<LessonTable>)
//   LessonTableCompanion  the insert/update record: one Value per column, toColumns, toString;
//                         TAVRINEX_ROWID_COMPANION adds a last `rowid`, for tables without a key
//                         of their own; TAVRINEX_KEYED_COMPANION does not.

#define TAVRINEX_COLUMN_DEF(field, sql, kind, option) \
    ::tavrinex::ColumnDef{#field, sql, ::tavrinex::ColumnKind::kind, ::tavrinex::ColumnOption::option},
#define TAVRINEX_COLUMN_REF(field, sql, kind, option) \
    static constexpr ::tavrinex::ColumnRef<Self, ::tavrinex::KindType<::tavrinex::ColumnKind::kind>> field{sql};
#define TAVRINEX_ROW_FIELD(field, sql, kind, option) \
    ::tavrinex::RowField<::tavrinex::ColumnKind::kind, ::tavrinex::ColumnOption::option> field;
#define TAVRINEX_COMPANION_FIELD(field, sql, kind, option) \
    ::tavrinex::Value<::tavrinex::KindType<::tavrinex::ColumnKind::kind>> field;
#define TAVRINEX_FIELD_POINTER(field, sql, kind, option) &Self::field,

#define TAVRINEX_TABLE(Name, tableSqlName, COLUMNS)                                               \
    struct Name##Data;                                                                            \
    struct Name {                                                                                 \
        using Self = Name;                                                                        \
        using Data = Name##Data;                                                                  \
        static constexpr const char* sqlName = tableSqlName;                                      \
        static constexpr ::tavrinex::ColumnDef columnDefs[] = {COLUMNS(TAVRINEX_COLUMN_DEF)};     \
        COLUMNS(TAVRINEX_COLUMN_REF)                                                              \
    };                                                                                            \
    struct Name##Data {                                                                           \
        using Self = Name##Data;                                                                  \
        using Table = Name;                                                                       \
        static constexpr const char* className = #Name "Data";                                    \
        COLUMNS(TAVRINEX_ROW_FIELD)                                                               \
        static constexpr auto fields() { return std::tuple{COLUMNS(TAVRINEX_FIELD_POINTER)}; }    \
        bool operator==(const Name##Data&) const = default;                                       \
        std::size_t hashCode() const { return ::tavrinex::rowHash(*this); }                       \
        QString toString() const { return ::tavrinex::recordText(*this); }                        \
        nlohmann::ordered_json toJson() const { return ::tavrinex::rowJson(*this); }              \
    };                                                                                            \
    using Name##Table = ::tavrinex::TableDescription<Name>;

#define TAVRINEX_COMPANION(Name, COLUMNS, ROWID_FIELD)                                            \
    struct Name##Companion {                                                                      \
        using Self = Name##Companion;                                                             \
        using Table = Name;                                                                       \
        static constexpr const char* className = #Name "Companion";                               \
        COLUMNS(TAVRINEX_COMPANION_FIELD)                                                         \
        ROWID_FIELD                                                                               \
        static constexpr auto fields() { return std::tuple{COLUMNS(TAVRINEX_FIELD_POINTER)}; }    \
        QString toString() const { return ::tavrinex::recordText(*this); }                        \
        ::tavrinex::BoundColumns toColumns() const { return ::tavrinex::companionColumns(*this); } \
    };

// The row id is never written: SQLite assigns it.
#define TAVRINEX_ROWID_COMPANION(Name, COLUMNS) TAVRINEX_COMPANION(Name, COLUMNS, ::tavrinex::Value<qint64> rowid;)
#define TAVRINEX_KEYED_COMPANION(Name, COLUMNS) TAVRINEX_COMPANION(Name, COLUMNS, )
