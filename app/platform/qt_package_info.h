#pragma once

#include "platform/package_info.h"

namespace tavrinex {

// The version the host gives the Qt application ("2.0.4+1"), without the build number.
class QtPackageInfo final : public PackageInfo {
public:
    QString version() const override;
};

}  // namespace tavrinex
