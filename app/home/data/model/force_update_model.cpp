#include "home/data/model/force_update_model.h"

#include "home/data/model/json_fields.h"

namespace tavrinex {

ForceUpdateModel ForceUpdateModel::fromJson(const nlohmann::ordered_json& entry)
{
    const JsonFields fields(entry);
    return {.version = fields.text("version", std::nullopt), .forceUpdate = fields.flag("force_update", std::nullopt)};
}

}  // namespace tavrinex
