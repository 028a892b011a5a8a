/*
 * Reads the required "zip_file" text; a missing or null value throws through required.
 */
#include "home/data/model/download_media_model.h"

#include "home/data/model/json_fields.h"

namespace tavrinex {

DownloadMediaModel DownloadMediaModel::fromJson(const nlohmann::ordered_json& answer)
{
    return {.zipFile = required(JsonFields(answer).text("zip_file"), "zip_file")};
}

}  // namespace tavrinex
