#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace tavrinex {

// The address of a course's audio content archive.
struct DownloadMediaModel {
    QString zipFile;

    // "zip_file" is required; throws AppError.
    static DownloadMediaModel fromJson(const nlohmann::ordered_json& answer);
};

}  // namespace tavrinex
