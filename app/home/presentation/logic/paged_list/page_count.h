#pragma once

#include <QString>
#include <QtGlobal>

namespace tavrinex {

// Every paged server list asks for ten rows a page.
inline constexpr int rowsPerPage = 10;

// The pages that hold totalCount rows: totalCount / 10 rounded up, at least 1.
int pageCountFor(qint64 totalCount);

// The log lines every paged list writes.
namespace paged_list_log {
inline const QString refused = QStringLiteral("A page of the list is already being fetched from server");
inline const QString failed = QStringLiteral("Exception occured in fetching status list from server ");
}  // namespace paged_list_log

}  // namespace tavrinex
