#include "platform/protected_store.h"

#include "platform/fallback_protected_store.h"
#include "platform/keychain_protected_store.h"
#include "platform/shared_store.h"

namespace tavrinex {
namespace {

SharedStore<ProtectedStore> shared;

}  // namespace

ProtectedStore& sharedProtectedStore()
{
    return shared.get([] { return new FallbackProtectedStore(*new KeychainProtectedStore(QStringLiteral("Tavrinex"))); });
}

void installProtectedStore(ProtectedStore* store) { shared.install(store); }

}  // namespace tavrinex
