#pragma once

#include "platform/protected_store.h"

#include <memory>

namespace tavrinex {

// The protected store through QtKeychain (KeychainProtectedStore) lives in a library of its own
// ("app_keychain"), which the program loads at its first secret.
class KeychainLibrary {
public:
    virtual std::unique_ptr<ProtectedStore> makeStore(const QString& service) const = 0;

protected:
    ~KeychainLibrary() = default;
};

inline constexpr char kKeychainLibrary[] = "app_keychain";
inline constexpr char kKeychainLibraryEntryPoint[] = "tavrinex_keychain_library";

}  // namespace tavrinex
