#pragma once

#include "core/util/http/api_response.h"
#include "core/util/http/json_document.h"
#include "home/data/model/json_fields.h"
#include "home/presentation/logic/paged_list/page_count.h"
#include "home/presentation/logic/paged_list/paged_list_state.h"
#include "platform/diagnostic_log.h"
#include "platform/error_text.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"
#include "platform/outcome.h"

#include <functional>
#include <utility>

namespace tavrinex {

// One page as a list reads it from the "data" object of the server's answer.
template <typename Row>
struct ListPage {
    std::vector<Row> rows;
    qint64 totalCount = 0;
};

// The paging every server list shares: ten rows a page from page 1, later pages appended while
// the rows so far stay on screen, one fetch at a time, and a reload from page 1 after a change
// on the server. The list's controller owns one and says how to ask for a page and read it.
template <typename Row>
class PagedServerList {
public:
    using Completion = std::function<void(Outcome<APIResponse>)>;
    // Asks the server for one page, its number as decimal text.
    using PageRequest = std::function<void(const QString& pageNumber, Completion completion)>;
    // Reads the "data" object of a page's answer; throws when it cannot.
    using PageReader = std::function<ListPage<Row>(const JsonValue& data)>;

    PagedServerList(PageRequest request, PageReader read) : request_(std::move(request)), read_(std::move(read)) {}
    ~PagedServerList() { guard_.release(); }

    PagedServerList(const PagedServerList&) = delete;
    PagedServerList& operator=(const PagedServerList&) = delete;

    Observable<PagedListState<Row>> listState;

    int pageNumber() const { return pageNumber_; }
    int totalPages() const { return totalPages_; }
    // Whether the list ends in the loading row: more pages wait, or a later page is being
    // fetched (the row then keeps the focus of the learner who reached it until the page is in).
    bool hasMorePages() const { return pageNumber_ < totalPages_ || (pageNumber_ > 1 && listState.value().loading); }

    // The row at index among those shown, or none.
    const Row* rowAt(qsizetype index) const
    {
        const auto& rows = listState.value().rows;
        if (!rows || index < 0 || index >= static_cast<qsizetype>(rows->size()))
            return nullptr;
        return &(*rows)[static_cast<std::size_t>(index)];
    }

    // Fetches page pageNumber; refused while a fetch runs.
    void fetch()
    {
        if (listState.value().loading) {
            logDeveloper(paged_list_log::refused);
            return;
        }
        listState.update([](PagedListState<Row>& state) {
            state.loading = true;
            state.loadedOk = false;
        });
        try {
            request_(QString::number(pageNumber_), guard_.wrap([this](const Outcome<APIResponse>& outcome) { answered(outcome); }));
        } catch (...) {
            failed(std::current_exception());
        }
    }

    // Asks for the next page while there is one and no fetch runs.
    void loadNextPage()
    {
        if (listState.value().loading || !(pageNumber_ < totalPages_ && totalPages_ > 1))
            return;
        ++pageNumber_;
        fetch();
    }

    // After a change on the server: page 1 again, the rows so far shown until it arrives.
    void reloadFromFirstPage()
    {
        pageNumber_ = 1;
        totalPages_ = 1;
        fetch();
    }

private:
    void answered(const Outcome<APIResponse>& outcome)
    {
        try {
            const APIResponse& response = outcome.value();
            if (response.failure() != nullptr) {
                listState.set({.loading = false, .loadedOk = false, .rows = std::nullopt});
                return;
            }
            const auto* body = response.success()->as<JsonValue>();
            if (body == nullptr)
                throw AppError(QStringLiteral("The list answer is not a document"));
            ListPage<Row> page = read_(JsonFields(*body).objectMember("data"));
            show(std::move(page));
        } catch (...) {
            failed(std::current_exception());
        }
    }

    void show(ListPage<Row> page)
    {
        if (page.totalCount <= 0 || page.rows.empty()) {
            if (page.totalCount > 0)
                totalPages_ = pageCountFor(page.totalCount);
            listState.set({.loading = false, .loadedOk = true, .rows = std::nullopt});
            return;
        }
        totalPages_ = pageCountFor(page.totalCount);
        std::vector<Row> rows;
        if (pageNumber_ != 1 && listState.value().rows)
            rows = *listState.value().rows;
        rows.insert(rows.end(), std::make_move_iterator(page.rows.begin()), std::make_move_iterator(page.rows.end()));
        listState.set({.loading = false, .loadedOk = true, .rows = std::move(rows)});
    }

    void failed(const std::exception_ptr& error)
    {
        listState.set({.loading = false, .loadedOk = false, .rows = std::nullopt});
        logDeveloper(paged_list_log::failed + errorText(error));
    }

    PageRequest request_;
    PageReader read_;
    int pageNumber_ = 1;
    int totalPages_ = 0;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
