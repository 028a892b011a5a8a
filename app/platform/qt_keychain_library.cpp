#include "platform/keychain_library.h"
#include "platform/keychain_protected_store.h"
#include "platform/library_loader.h"

#include <type_traits>

namespace tavrinex {
namespace {

class QtKeychainLibrary final : public KeychainLibrary {
public:
    std::unique_ptr<ProtectedStore> makeStore(const QString& service) const override
    {
        return std::make_unique<KeychainProtectedStore>(service);
    }
};

const QtKeychainLibrary library{};

}  // namespace
}  // namespace tavrinex

extern "C" {

#if defined(_WIN32)
__declspec(dllexport)
#else
__attribute__((visibility("default")))
#endif
const void* tavrinex_keychain_library()
{
    return static_cast<const tavrinex::KeychainLibrary*>(&tavrinex::library);
}

}

static_assert(std::is_same_v<decltype(&tavrinex_keychain_library), tavrinex::LibraryEntryPoint>);
