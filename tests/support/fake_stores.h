#pragma once

#include "support/fake_preferences_store.h"
#include "support/fake_protected_store.h"

namespace tavrinex::testing {

// Installs in-memory preferences and protected store as the process-wide ones for as long as
// it exists.
struct FakeStores {
    FakeStores()
    {
        installPreferencesStore(&preferences);
        installProtectedStore(&secrets);
    }
    ~FakeStores()
    {
        installPreferencesStore(nullptr);
        installProtectedStore(nullptr);
    }
    FakeStores(const FakeStores&) = delete;
    FakeStores& operator=(const FakeStores&) = delete;

    FakePreferencesStore preferences;
    FakeProtectedStore secrets;
};

}  // namespace tavrinex::testing
