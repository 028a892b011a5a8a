#pragma once

#include <QString>

namespace tavrinex {

// Removes what a content sync ended by a kill or a power cut left behind, which nothing else
// would ever remove: the folders of recordings an extraction had set aside (".replaced-*" in
// the course folders below `applicationSupport`), and the temporary files of answers that no
// running copy of the program still uses. For the start, while this program holds the profile.
void removeKilledSyncLeftovers(const QString& applicationSupport);

}  // namespace tavrinex
