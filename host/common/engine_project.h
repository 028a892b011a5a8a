#pragma once

#include <string>
#include <vector>

namespace tavrinex::host {

// What the host hands the engine that runs the application. Qt is linked directly, so unlike a
// loaded engine there are no asset, ICU or library paths: only the entry point's arguments,
// which the application does not read.
struct EngineProject {
    std::vector<std::string> entryPointArguments;
};

}  // namespace tavrinex::host
