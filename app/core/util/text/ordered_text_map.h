#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace tavrinex {

// A map from text to text that keeps its entries in the order they were first added, as the
// value lists and the loaded settings are listed and logged in that order. Small maps only:
// look-ups walk the entries.
class OrderedTextMap {
public:
    using Entry = std::pair<QString, QString>;

    OrderedTextMap() = default;
    OrderedTextMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            insert(entry.first, entry.second);
    }

    // A key already present keeps its place and takes the new value.
    void insert(const QString& key, const QString& value)
    {
        if (Entry* entry = find(key))
            entry->second = value;
        else
            entries_.emplace_back(key, value);
    }

    bool contains(const QString& key) const { return find(key) != nullptr; }
    std::optional<QString> value(const QString& key) const
    {
        const Entry* entry = find(key);
        return entry ? std::optional<QString>(entry->second) : std::nullopt;
    }

    std::size_t size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedTextMap&) const = default;

    // "{key: value, key: value}"
    QString toString() const
    {
        QStringList parts;
        for (const auto& [key, value] : entries_)
            parts << key + QStringLiteral(": ") + value;
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }

private:
    const Entry* find(const QString& key) const
    {
        for (const Entry& entry : entries_)
            if (entry.first == key)
                return &entry;
        return nullptr;
    }
    Entry* find(const QString& key) { return const_cast<Entry*>(std::as_const(*this).find(key)); }

    std::vector<Entry> entries_;
};

}  // namespace tavrinex
