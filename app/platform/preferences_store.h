#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace tavrinex {

using PreferenceValue = std::variant<QString, std::int64_t, double, QStringList>;

// The platform's persistent key-value preferences. One store serves the whole process, the UI
// thread and background workers alike: implementations are thread-safe, and every write changes
// its own key only.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    virtual bool contains(const QString& key) const = 0;
    virtual std::optional<PreferenceValue> read(const QString& key) const = 0;
    virtual void set(const QString& key, const PreferenceValue& value) = 0;
    virtual void remove(const QString& key) = 0;

    // Typed reads: none when the key is absent, and also (logged) when it holds a value of
    // another kind: a file edited by hand or damaged must not keep the program from starting.
    std::optional<QString> getString(const QString& key) const { return readAs<QString>(key); }
    std::optional<std::int64_t> getInt(const QString& key) const { return readAs<std::int64_t>(key); }
    std::optional<double> getDouble(const QString& key) const { return readAs<double>(key); }
    std::optional<QStringList> getStringList(const QString& key) const { return readAs<QStringList>(key); }

private:
    template <typename T>
    std::optional<T> readAs(const QString& key) const
    {
        const auto value = read(key);
        if (!value)
            return std::nullopt;
        if (const T* typed = std::get_if<T>(&*value))
            return *typed;
        logWrongKind(key);
        return std::nullopt;
    }
    static void logWrongKind(const QString& key);
};

// The process-wide store: the file "preferences.ini" in the application support directory,
// opened on first use, unless another store was installed (tests install a fake).
PreferencesStore& sharedPreferencesStore();
// nullptr returns to the file store.
void installPreferencesStore(PreferencesStore* store);

}  // namespace tavrinex
