/*
 * Reads request targets for listing routes: the value of one query key, the page a listing asks
 * for, a ten-record slice for that page, and the number that follows a marker such as
 * "complaints/".
 */
#include "paged_answers.h"

#include <algorithm>

namespace tavrinex::fake {

std::string queryValue(const std::string& target, const std::string& key)
{
    const auto query = target.find('?');
    if (query == std::string::npos)
        return {};
    const std::string needle = key + "=";
    // The key must begin an "&"-separated part, and the first match wins. The value is not
    // percent-decoded. For "x?page_no=3&q=a", "page_no" gives "3". Anything after a second '?'
    // belongs to a value.
    for (std::size_t start = query + 1; start < target.size();) {
        const std::size_t end = std::min(target.find('&', start), target.size());
        if (target.compare(start, needle.size(), needle) == 0)
            return target.substr(start + needle.size(), end - start - needle.size());
        start = end + 1;
    }
    return {};
}

int pageNumberOf(const RecordedRequest& request)
{
    try {
        // An empty or non-numeric value makes `stoi` throw, which gives 1. Zero and negative
        // numbers also give 1, while "3abc" gives 3.
        return std::max(1, std::stoi(queryValue(request.target, "page_no")));
    } catch (const std::exception&) {
        return 1;
    }
}

nlohmann::ordered_json pageOf(const std::vector<nlohmann::ordered_json>& records, int page)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // Page 3 starts at record 20 and takes records 20 to 29. A page past the end gives an empty
    // array.
    const std::size_t first = static_cast<std::size_t>(page - 1) * 10;
    for (std::size_t i = first; i < records.size() && i < first + 10; ++i)
        rows.push_back(records[i]);
    return rows;
}

std::int64_t idAfter(const std::string& target, const std::string& marker)
{
    const auto at = target.find(marker);
    if (at == std::string::npos)
        return -1;
    try {
        std::size_t used = 0;
        const std::string rest = target.substr(at + marker.size());
        const std::int64_t id = std::stoll(rest, &used);
        // The number must be followed by the end, '/' or '?': "complaints/12/cancel" gives 12,
        // while "complaints/12x" gives -1.
        return used == 0 || (used < rest.size() && rest[used] != '/' && rest[used] != '?') ? -1 : id;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace tavrinex::fake
