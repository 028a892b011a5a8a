#include "home/data/model/force_update_model.h"

#include "home/data/model/json_fields.h"

namespace tavrinex {

// Both members must be present and non-null, else required throws; a value of the wrong kind
// throws earlier, from JsonFields.
ForceUpdateModel ForceUpdateModel::fromJson(const nlohmann::ordered_json& entry)
{
    const JsonFields fields(entry);
    return {{.version = required(fields.text("version"), "version"),
             .forceUpdate = required(fields.flag("force_update"), "force_update")}};
}

}  // namespace tavrinex
