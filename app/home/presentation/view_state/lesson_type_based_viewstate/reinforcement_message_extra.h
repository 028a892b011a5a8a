#pragma once

#include <QString>

namespace tavrinex {

// The fields of a practice type whose reinforced tasks run again: the opening message of a run,
// shown above the instructions by the record that starts the run only.
struct ReinforcementMessageExtra {
    bool showReinforcementText = false;
    QString reinforcementText;
};

}  // namespace tavrinex
