#pragma once

#include "fake_server.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tavrinex::fake {

// The value of one query key of a request target; empty when the target lacks it.
std::string queryValue(const std::string& target, const std::string& key);

// The "page_no" a listing asks for; 1 when it names none or no number.
int pageNumberOf(const RecordedRequest& request);

// Page `page` of the records, ten a page, in the order given.
nlohmann::ordered_json pageOf(const std::vector<nlohmann::ordered_json>& records, int page);

// The number in the target after `marker` ("complaints/"); -1 when there is none.
std::int64_t idAfter(const std::string& target, const std::string& marker);

}  // namespace tavrinex::fake
