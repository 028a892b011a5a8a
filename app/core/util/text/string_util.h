#pragma once

#include <QString>

#include <cstdint>

namespace tavrinex {

class StringUtil {
public:
    // "1.2.3" gives 102003: major × 100000 + minor × 1000 + patch. Parts after the third are
    // ignored. Throws AppError with fewer than three parts or a part that is not an integer.
    static std::int64_t getExtendedVersionNumber(const QString& version);
};

}  // namespace tavrinex
