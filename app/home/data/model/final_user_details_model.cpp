#include "home/data/model/final_user_details_model.h"

#include "core/util/text/date_time.h"
#include "home/data/model/json_fields.h"

namespace tavrinex {
namespace {

const QString unsetDate = QStringLiteral("0000-00-00T00:00:00.000Z");

DateTime dateOrUnset(const JsonFields& fields, std::string_view key)
{
    return parseIsoDateTime(fields.text(key).value_or(unsetDate));
}

// Coordinates come as numbers or texts; a missing one is the empty text.
JsonValue coordinate(const JsonFields& fields, std::string_view key)
{
    return fields.has(key) ? fields.any(key) : JsonValue("");
}

// Members the server sends that we do not keep (the PIN is a secret no reader needs); still read, so a wrong kind fails as it would
// for a kept one.
void checkUnkeptMembers(const JsonFields& fields)
{
    dateOrUnset(fields, "updated_at");
    fields.integer("role_id");
    fields.integer("language_id");
    fields.text("pin");
}

}  // namespace

FinalUserDetailsModel FinalUserDetailsModel::fromJson(const nlohmann::ordered_json& user)
{
    const JsonFields fields(user);
    FinalUserDetailsModel model{{
        .id = fields.integer("id").value_or(0),
        .name = fields.text("name").value_or(QString()),
        .email = fields.text("email").value_or(QString()),
        .mobile = fields.text("mobile").value_or(QString()),
        .createdAt = dateOrUnset(fields, "created_at"),
        .deviceId = fields.text("device_id").value_or(QString()),
        .gender = fields.text("gender").value_or(QString()),
        .latitude = coordinate(fields, "latitude"),
        .longitude = coordinate(fields, "longitude"),
        .userType = fields.text("user_type").value_or(QStringLiteral("Individual")),
        .dob = dateOrUnset(fields, "dob"),
        .state = fields.text("state").value_or(QString()),
        .topics = fields.textList("topics"),
        .lessonLockingFlag = fields.flag("lesson_locking_flag").value_or(false),
    }};
    checkUnkeptMembers(fields);
    return model;
}

}  // namespace tavrinex
