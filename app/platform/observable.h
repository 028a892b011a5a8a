#pragma once

#include "platform/listener_list.h"

#include <concepts>
#include <utility>

namespace tavrinex {

// A value that controllers publish and screens render. Setting an equal value notifies nobody
// (for types that can be compared); listeners get the new value.
template <typename T>
class Observable {
public:
    using Listener = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}

    const T& value() const { return value_; }

    void set(T next)
    {
        if constexpr (std::equality_comparable<T>) {
            if (next == value_)
                return;
        }
        value_ = std::move(next);
        const T current = value_;  // a listener may set again while we notify
        listeners_.notify(current);
    }

    // Copies the value, lets the caller change the copy and publishes it.
    template <typename Change>
    void update(Change change)
    {
        T next = value_;
        change(next);
        set(std::move(next));
    }

    [[nodiscard]] Subscription subscribe(Listener listener) { return listeners_.add(std::move(listener)); }

private:
    T value_{};
    ListenerList<T> listeners_;
};

}  // namespace tavrinex
