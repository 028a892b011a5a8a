#pragma once

#include "platform/listener_list.h"

#include <concepts>
#include <memory>
#include <utility>

namespace tavrinex {

// A value that controllers publish and screens render. Setting an equal value notifies nobody
// (for types that can be compared); listeners get the new value.
template <typename T>
class Observable {
public:
    using Listener = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T initial) : value_(std::make_shared<const T>(std::move(initial))) {}

    const T& value() const { return *value_; }

    void set(T next)
    {
        if constexpr (std::equality_comparable<T>) {
            if (next == *value_)
                return;
        }
        value_ = std::make_shared<const T>(std::move(next));
        // A listener may set again while we notify: the value notified lives on until all have
        // it, shared rather than copied (a list of thousands of lessons is a value too).
        const std::shared_ptr<const T> current = value_;
        listeners_.notify(*current);
    }

    // Copies the value, lets the caller change the copy and publishes it.
    template <typename Change>
    void update(Change change)
    {
        T next = *value_;
        change(next);
        set(std::move(next));
    }

    [[nodiscard]] Subscription subscribe(Listener listener) { return listeners_.add(std::move(listener)); }

private:
    std::shared_ptr<const T> value_ = std::make_shared<const T>();
    ListenerList<T> listeners_;
};

}  // namespace tavrinex
