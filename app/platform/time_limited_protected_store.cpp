/*
 * Runs each call on a detached thread of its own and waits on a future for at most limit_. The
 * mutex lets one caller at a time check and set the shared flag. The call's thread clears the flag
 * when the store answers or throws.
 */
#include "platform/time_limited_protected_store.h"

#include <future>
#include <thread>
#include <type_traits>

namespace tavrinex {

TimeLimitedProtectedStore::TimeLimitedProtectedStore(ProtectedStore& store, std::chrono::milliseconds limit)
    : store_(store), limit_(limit)
{
}

template <typename Result, typename Call>
Result TimeLimitedProtectedStore::ask(Call call)
{
    std::lock_guard lock(mutex_);
    // The flag is still set only while a call that timed out has not yet ended on its thread.
    if (outstanding_->load())
        throw ProtectedStoreUnavailable(QStringLiteral("it has not answered an earlier request yet"));
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> answer = promise->get_future();
    outstanding_->store(true);
    // Detached: a call that never returns must not hold up the caller, nor the program's exit.
    std::thread([call = std::move(call), promise, outstanding = outstanding_] {
        try {
            if constexpr (std::is_void_v<Result>) {
                call();
                // The flag is cleared before the value is set, so a caller woken by the answer
                // finds it clear for its next call.
                outstanding->store(false);
                promise->set_value();
            } else {
                Result result = call();
                outstanding->store(false);
                promise->set_value(std::move(result));
            }
        } catch (...) {
            outstanding->store(false);
            promise->set_exception(std::current_exception());
        }
    }).detach();
    // On a timeout the thread keeps the promise and the flag; its late result goes to a future
    // that nobody reads.
    if (answer.wait_for(limit_) == std::future_status::timeout)
        throw ProtectedStoreUnavailable(QStringLiteral("it did not answer within %1 ms").arg(limit_.count()));
    return answer.get();
}

std::optional<QString> TimeLimitedProtectedStore::read(const QString& name)
{
    // The name is copied, since the thread may outlive this call.
    return ask<std::optional<QString>>([&store = store_, name] { return store.read(name); });
}

void TimeLimitedProtectedStore::write(const QString& name, const QString& value)
{
    ask<void>([&store = store_, name, value] { store.write(name, value); });
}

void TimeLimitedProtectedStore::remove(const QString& name)
{
    ask<void>([&store = store_, name] { store.remove(name); });
}

}  // namespace tavrinex
