#pragma once

namespace tavrinex::host {

enum class ConsoleChoice { ParentConsole, OwnConsole, NoConsole };

// The parent's console when there is one; a console of our own only under a debugger.
ConsoleChoice chooseConsole(bool attachedToParent, bool debuggerPresent);

}  // namespace tavrinex::host
