/*
 * Resolves a services' clock, falling back to one shared SystemClock.
 */
#include "platform/platform_services.h"

#include "platform/clock.h"

namespace tavrinex {

const Clock& clockOf(const PlatformServices& services)
{
    // Built on first use.
    static const SystemClock systemClock;
    if (services.clock)
        return *services.clock;
    return systemClock;
}

}  // namespace tavrinex
