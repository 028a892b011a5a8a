/*
 * Exports a KeychainLibrary through the library entry point; its stores are
 * KeychainProtectedStores named by the given service.
 */
#include "platform/keychain_library.h"
#include "platform/keychain_protected_store.h"
#include "platform/library_entry_point.h"

namespace tavrinex {
namespace {

class QtKeychainLibrary final : public KeychainLibrary {
public:
    std::unique_ptr<ProtectedStore> makeStore(const QString& service) const override
    {
        // Each call makes a new store, owned by the caller.
        return std::make_unique<KeychainProtectedStore>(service);
    }
};

const QtKeychainLibrary library{};

}  // namespace
}  // namespace tavrinex

TAVRINEX_LIBRARY_ENTRY_POINT(tavrinex_keychain_library, tavrinex::KeychainLibrary, tavrinex::library);
