#include "platform/protected_store.h"

#include "platform/fallback_protected_store.h"
#include "platform/keychain_library.h"
#include "platform/library_loader.h"
#include "platform/shared_store.h"

namespace tavrinex {
namespace {

SharedStore<ProtectedStore> shared;

// The keychain store, with its library loaded at the first call; a library that cannot be loaded
// counts as a store out of reach. Called under FallbackProtectedStore's lock.
class KeychainOnFirstUse final : public ProtectedStore {
public:
    std::optional<QString> read(const QString& name) override { return store().read(name); }
    void write(const QString& name, const QString& value) override { store().write(name, value); }
    void remove(const QString& name) override { store().remove(name); }

private:
    ProtectedStore& store()
    {
        if (!store_) {
            try {
                const auto* library = static_cast<const KeychainLibrary*>(
                    loadLibraryInterface(QString::fromLatin1(kKeychainLibrary), kKeychainLibraryEntryPoint));
                store_ = library->makeStore(QStringLiteral("Tavrinex"));
            } catch (const ProtectedStoreUnavailable&) {
                throw;
            } catch (const AppError& error) {
                throw ProtectedStoreUnavailable(error.message());
            }
        }
        return *store_;
    }

    std::unique_ptr<ProtectedStore> store_;
};

}  // namespace

ProtectedStore& sharedProtectedStore()
{
    return shared.get([] { return new FallbackProtectedStore(*new KeychainOnFirstUse); });
}

void installProtectedStore(ProtectedStore* store) { shared.install(store); }

}  // namespace tavrinex
