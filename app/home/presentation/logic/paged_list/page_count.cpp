/*
 * Returns the number of pages needed for totalCount rows: the count divided by rowsPerPage,
 * rounded up, and never less than one.
 */
#include "home/presentation/logic/paged_list/page_count.h"

namespace tavrinex {

int pageCountFor(qint64 totalCount)
{
    if (totalCount <= rowsPerPage)
        return 1;
    return static_cast<int>((totalCount + rowsPerPage - 1) / rowsPerPage);
}

}  // namespace tavrinex
