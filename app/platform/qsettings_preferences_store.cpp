#include "platform/qsettings_preferences_store.h"

#include "platform/app_error.h"
#include "platform/owner_only_file.h"
#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tavrinex {
namespace {

std::string encode(const PreferenceValue& value)
{
    return std::visit(
        [](const auto& item) -> std::string {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, QString>) {
                return nlohmann::json(item.toStdString()).dump();
            } else if constexpr (std::is_same_v<Item, QStringList>) {
                auto list = nlohmann::json::array();
                for (const auto& text : item)
                    list.push_back(text.toStdString());
                return list.dump();
            } else {
                return nlohmann::json(item).dump();
            }
        },
        value);
}

// None for a text that is not one of the kinds written (edited by hand, or damaged).
std::optional<PreferenceValue> decode(const QString& stored)
{
    const auto json = nlohmann::json::parse(stored.toStdString(), nullptr, false);
    if (json.is_string())
        return QString::fromStdString(json.get<std::string>());
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    if (json.is_number_float())
        return json.get<double>();
    if (json.is_array() && std::all_of(json.begin(), json.end(), [](const auto& item) { return item.is_string(); })) {
        QStringList list;
        for (const auto& item : json)
            list << QString::fromStdString(item.template get<std::string>());
        return list;
    }
    return std::nullopt;
}

// A file that is no longer an INI file (damaged by a crash or a faulty disk) would fail every
// write as if the disk refused it. It is kept under another name for whoever looks into it, and
// the preferences start again from their defaults.
void setAsideIfDamaged(const QString& filePath)
{
    {
        // Qt reads only the section headers on opening; a damaged line inside a section shows
        // when the section is read, at the latest when the next write merges the file.
        const QSettings probe(filePath, QSettings::IniFormat);
        probe.allKeys();
        if (probe.status() != QSettings::FormatError)
            return;
    }
    const QString aside =
        filePath + QStringLiteral(".damaged-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmsszzz"));
    if (QFile::rename(filePath, aside))
        logDeveloper(QStringLiteral("The preferences file %1 cannot be read; it is kept as %2 and the preferences start "
                                    "from their defaults").arg(filePath, aside));
    else
        logDeveloper(QStringLiteral("The preferences file %1 cannot be read and cannot be set aside").arg(filePath));
}

void throwOnError(const QSettings& settings)
{
    if (settings.status() != QSettings::NoError)
        throw UnwritableStorageError(QStringLiteral("The preferences file %1 cannot be written").arg(settings.fileName()));
}

}  // namespace

QSettingsPreferencesStore::QSettingsPreferencesStore(QString filePath) : filePath_(std::move(filePath))
{
    setAsideIfDamaged(filePath_);
}

// QSettings objects on one file share their data within the process and are safe on any
// thread, so every call opens its own.
std::optional<PreferenceValue> QSettingsPreferencesStore::read(const QString& key) const
{
    const QSettings settings(filePath_, QSettings::IniFormat);
    const QVariant stored = settings.value(key);
    if (!stored.isValid())
        return std::nullopt;
    std::optional<PreferenceValue> value = decode(stored.toString());
    if (!value)
        logDeveloper(QStringLiteral("The preference %1 holds no value we can read; it is read as absent").arg(key));
    return value;
}

bool QSettingsPreferencesStore::contains(const QString& key) const
{
    return QSettings(filePath_, QSettings::IniFormat).contains(key);
}

void QSettingsPreferencesStore::set(const QString& key, const PreferenceValue& value)
{
    // The file holds the learner's personal data; QSettings keeps the permissions it finds.
    createOwnerOnlyFile(filePath_);
    QSettings settings(filePath_, QSettings::IniFormat);
    settings.setValue(key, QString::fromStdString(encode(value)));
    settings.sync();
    throwOnError(settings);
}

void QSettingsPreferencesStore::remove(const QString& key)
{
    QSettings settings(filePath_, QSettings::IniFormat);
    settings.remove(key);
    settings.sync();
    throwOnError(settings);
}

}  // namespace tavrinex
