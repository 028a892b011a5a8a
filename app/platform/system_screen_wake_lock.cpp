/*
 * On Windows, one continuous request keeps the display and system awake; a refused request is only
 * logged.
 */
#include "platform/system_screen_wake_lock.h"

#include "platform/diagnostic_log.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tavrinex {

void SystemScreenWakeLock::keepScreenOn()
{
#ifdef _WIN32
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) == 0)
        logDeveloper(QStringLiteral("The screen cannot be kept awake"));
#endif
}

}  // namespace tavrinex
