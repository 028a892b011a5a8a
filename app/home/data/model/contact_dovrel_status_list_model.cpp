/*
 * Decodes one page of support requests: each element of "complaints" goes through the
 * single-request decoder, all inside the same error prefix.
 */
#include "home/data/model/contact_dovrel_status_list_model.h"

#include "home/data/model/json_fields.h"

namespace tavrinex {

ContactDovrelStatusListModel ContactDovrelStatusListModel::fromJson(const JsonValue& page)
{
    return decodeWithErrorPrefix(QStringLiteral("Exception occur in lesson_model in parsing json "), [&] {
        const JsonFields fields(page);
        ContactDovrelStatusListModel model;
        // The "complaints" member must be present as an array; one bad element fails the whole
        // page, and an empty array gives an empty list.
        for (const JsonValue& request : fields.array("complaints"))
            model.complaints.push_back(ContactDovrelDetailsModel::fromJson(request));
        model.totalCount = fields.integer("total_count").value_or(0);
        return model;
    });
}

}  // namespace tavrinex
