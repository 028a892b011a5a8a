#pragma once

#include "core/util/http/json_document.h"
#include "home/data/model/contact_dovrel_details_model.h"

#include <vector>

namespace tavrinex {

// One page of the learner's support requests as the server sends it.
struct ContactDovrelStatusListModel {
    std::vector<ContactDovrelDetailsModel> complaints;
    // The requests on all pages; 0 when the server leaves it out.
    qint64 totalCount = 0;

    // "complaints" must be a list of request objects. Any failure becomes one AppError
    // "Exception occur in lesson_model in parsing json " followed by the cause.
    static ContactDovrelStatusListModel fromJson(const JsonValue& page);
};

}  // namespace tavrinex
