#pragma once

#include <QString>

namespace tavrinex {

// What the application knows about its own package.
class PackageInfo {
public:
    virtual ~PackageInfo() = default;
    // major.minor.patch, such as "2.0.4"; a build number is not part of it.
    virtual QString version() const = 0;
};

}  // namespace tavrinex
