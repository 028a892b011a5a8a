#pragma once

#include "platform/preferences_store.h"

namespace tavrinex {

// Preferences in an INI file through QSettings. Each value is kept as its JSON text, so its kind
// (text, integer, double, list of texts) survives a restart. Every write is flushed to the file
// before it returns; a write that cannot reach the file throws UnwritableStorageError. The first
// write creates the file readable by its owner only. A file that cannot be read as preferences is
// set aside (renamed, with a log line) when the store is made, and the preferences start empty.
class QSettingsPreferencesStore final : public PreferencesStore {
public:
    explicit QSettingsPreferencesStore(QString filePath);

    bool contains(const QString& key) const override;
    std::optional<PreferenceValue> read(const QString& key) const override;
    void set(const QString& key, const PreferenceValue& value) override;
    void remove(const QString& key) override;

private:
    QString filePath_;
};

}  // namespace tavrinex
