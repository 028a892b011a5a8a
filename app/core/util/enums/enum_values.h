#pragma once

#include <QString>

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace tavrinex {

// Two-way map between the server's JSON texts and the values of one enumeration. The lookup is
// exact: letter case and blanks count. Immutable after construction, so any thread may read it.
template <typename E>
class EnumValues {
public:
    EnumValues(std::initializer_list<std::pair<const QString, E>> entries) : map_(entries)
    {
        for (const auto& [text, value] : map_)
            reverse_.emplace(value, text);
    }

    const std::map<QString, E>& map() const { return map_; }
    const std::map<E, QString>& reverse() const { return reverse_; }

    // The value a JSON text names; none for a text that is not in the map.
    std::optional<E> find(const QString& text) const
    {
        const auto found = map_.find(text);
        return found == map_.end() ? std::nullopt : std::optional<E>(found->second);
    }

private:
    std::map<QString, E> map_;
    std::map<E, QString> reverse_;
};

}  // namespace tavrinex
