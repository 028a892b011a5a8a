/*
 * Picks where console output goes: the parent's console first, otherwise a console of its own only
 * under a debugger.
 */
#include "console_policy.h"

namespace tavrinex::host {

ConsoleChoice chooseConsole(bool attachedToParent, bool debuggerPresent)
{
    if (attachedToParent)
        return ConsoleChoice::ParentConsole;
    return debuggerPresent ? ConsoleChoice::OwnConsole : ConsoleChoice::NoConsole;
}

}  // namespace tavrinex::host
