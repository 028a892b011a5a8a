#pragma once

#include <optional>
#include <vector>

namespace tavrinex {

// Where a paged server list stands; every change is a new record.
template <typename Row>
struct PagedListState {
    // A page is being fetched.
    bool loading = false;
    // The last fetch succeeded.
    bool loadedOk = false;
    // The pages fetched so far, in order; none when there is nothing to show.
    std::optional<std::vector<Row>> rows;

    bool operator==(const PagedListState&) const = default;
};

// What a paged list's screen shows for its state.
enum class PagedListBody { progress, failure, rows, empty };

// The first load shows the progress; a later one keeps the rows (or the empty text) on screen
// while it runs.
template <typename Row>
PagedListBody pagedListBody(const PagedListState<Row>& state, bool progressShown)
{
    const bool hasRows = state.rows && !state.rows->empty();
    if (state.loading)
        return !progressShown ? PagedListBody::progress : (hasRows ? PagedListBody::rows : PagedListBody::empty);
    if (!state.loadedOk)
        return PagedListBody::failure;
    return hasRows ? PagedListBody::rows : PagedListBody::empty;
}

}  // namespace tavrinex
