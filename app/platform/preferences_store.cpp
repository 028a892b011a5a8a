/*
 * Keeps the process-wide PreferencesStore in a SharedStore, which installPreferencesStore sets and
 * sharedPreferencesStore reads.
 */
#include "platform/preferences_store.h"

#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"
#include "platform/qsettings_preferences_store.h"
#include "platform/shared_store.h"

namespace tavrinex {
namespace {

SharedStore<PreferencesStore> shared;

}  // namespace

void PreferencesStore::logWrongKind(const QString& key)
{
    logDeveloper(QStringLiteral("The preference %1 holds a value of another kind; it is read as absent").arg(key));
}

PreferencesStore& sharedPreferencesStore()
{
    // The factory passed to get builds a QSettings-backed store in preferences.ini under the
    // application support folder.
    return shared.get([] {
        return new QSettingsPreferencesStore(AppDirectories::applicationSupport() + QStringLiteral("/preferences.ini"));
    });
}

void installPreferencesStore(PreferencesStore* store) { shared.install(store); }

}  // namespace tavrinex
