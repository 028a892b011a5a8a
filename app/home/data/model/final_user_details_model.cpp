#include "home/data/model/final_user_details_model.h"

#include "home/data/model/json_fields.h"

namespace tavrinex {
namespace {

const QString unsetDate = QStringLiteral("0000-00-00T00:00:00.000Z");

// Members the server sends that we do not keep; still read, so a wrong kind fails as it would
// for a kept one.
void checkUnkeptMembers(const JsonFields& fields)
{
    fields.dateTime("updated_at", unsetDate);
    fields.integer("role_id", 3);
    fields.integer("language_id", 0);
}

}  // namespace

FinalUserDetailsModel FinalUserDetailsModel::fromJson(const nlohmann::ordered_json& user)
{
    const JsonFields fields(user);
    FinalUserDetailsModel model{{
        .id = fields.integer("id", 0),
        .name = fields.text("name", QString()),
        .email = fields.text("email", QString()),
        .mobile = fields.text("mobile", QString()),
        .createdAt = fields.dateTime("created_at", unsetDate),
        .deviceId = fields.text("device_id", QString()),
        .pin = fields.text("pin", QString()),
        .gender = fields.text("gender", QString()),
        .latitude = fields.any("latitude", ""),
        .longitude = fields.any("longitude", ""),
        .userType = fields.text("user_type", QStringLiteral("Individual")),
        .dob = fields.dateTime("dob", unsetDate),
        .state = fields.text("state", QString()),
        .topics = fields.textList("topics"),
        .lessonLockingFlag = fields.flag("lesson_locking_flag", false),
    }};
    checkUnkeptMembers(fields);
    return model;
}

}  // namespace tavrinex
