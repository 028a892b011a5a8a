#pragma once

#include <QString>

namespace tavrinex {

// The identifier the platform reports for this computer; the empty text when it reports none.
QString deviceIdentifier();

}  // namespace tavrinex
