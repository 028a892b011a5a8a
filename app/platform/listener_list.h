#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavrinex {

// Ends a listener registration when destroyed. Safe to outlive what it listens to.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~Subscription() { cancel(); }

    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void cancel()
    {
        if (auto cancel = std::exchange(cancel_, nullptr))
            cancel();
    }

private:
    std::function<void()> cancel_;
};

// The listeners of one notifier. Listeners may subscribe or cancel while being notified:
// a listener cancelled during a notification is not called afterwards, one added during it is
// called from the next notification on.
template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription add(Listener listener)
    {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        entries_->push_back(entry);
        std::weak_ptr<Entries> weakEntries = entries_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakEntries, weakEntry] {
            auto entries = weakEntries.lock();
            auto target = weakEntry.lock();
            if (!entries || !target)
                return;
            target->active = false;
            std::erase(*entries, target);
        });
    }

    void notify(const Args&... args) const
    {
        const auto snapshot = *entries_;
        const auto keepAlive = entries_;
        for (const auto& entry : snapshot) {
            if (entry->active)
                entry->listener(args...);
        }
    }

    bool empty() const { return entries_->empty(); }

private:
    struct Entry {
        Listener listener;
        bool active;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

// A controller that tells its listeners it changed.
class ChangeNotifier {
public:
    virtual ~ChangeNotifier() = default;
    [[nodiscard]] Subscription addListener(std::function<void()> listener)
    {
        return listeners_.add(std::move(listener));
    }

protected:
    void notifyListeners() const { listeners_.notify(); }

private:
    ListenerList<> listeners_;
};

}  // namespace tavrinex
