#pragma once

#include "platform/protected_store.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace tavrinex {

// How long a caller waits for the platform's protected store. A working store answers within
// milliseconds (loading its library and starting the keyring's service take a second or two
// at most); a locked keyring, or a Secret Service that never replies, would keep the caller (the
// UI thread, at login) waiting for minutes.
inline constexpr std::chrono::milliseconds kProtectedStoreAnswerLimit = std::chrono::seconds(5);

// Asks another store on a thread of its own and waits at most `limit` for each answer. A store
// that has not answered by then counts as out of reach (ProtectedStoreUnavailable), and so does
// every later call while that answer is outstanding: the unanswered call is left to end on its
// thread, its result unused. Calls are asked one at a time. The store asked must outlive every
// call it may still be running (the program's store is never destroyed).
class TimeLimitedProtectedStore final : public ProtectedStore {
public:
    explicit TimeLimitedProtectedStore(ProtectedStore& store,
                                       std::chrono::milliseconds limit = kProtectedStoreAnswerLimit);

    std::optional<QString> read(const QString& name) override;
    void write(const QString& name, const QString& value) override;
    void remove(const QString& name) override;

private:
    template <typename Result, typename Call>
    Result ask(Call call);

    ProtectedStore& store_;
    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    // Shared with the thread of the call in progress, which clears it when the store answers.
    const std::shared_ptr<std::atomic<bool>> outstanding_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace tavrinex
