#pragma once

#include "platform/protected_store.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <functional>

namespace tavrinex {

// How long a caller waits for the keyring's answer. A working keyring answers within a second
// or two, even when its service is started by the first request; a locked one waits for its
// password prompt and a hung one never answers, which would hold the caller (the UI thread, at
// login) and with it the program's end.
inline constexpr std::chrono::milliseconds kKeychainAnswerLimit = std::chrono::seconds(5);

// The platform's protected store through QtKeychain. Its jobs run on a thread of their own, so
// a caller on the UI thread blocks without running a nested event loop, and background
// workers can call it too. Throws ProtectedStoreUnavailable when the platform has no store we
// can reach or the store has not answered within the limit; a job left unanswered stays on the
// store's thread, its answer unread if it ever comes. Never falls back to an unencrypted file.
class KeychainProtectedStore final : public ProtectedStore {
public:
    explicit KeychainProtectedStore(QString service, std::chrono::milliseconds answerLimit = kKeychainAnswerLimit);
    ~KeychainProtectedStore() override;

    std::optional<QString> read(const QString& name) override;
    void write(const QString& name, const QString& value) override;
    void remove(const QString& name) override;

private:
    struct JobResult;
    JobResult runOnStoreThread(const std::function<void(std::function<void(JobResult)>)>& startJob);

    const QString service_;
    const std::chrono::milliseconds answerLimit_;
    QThread thread_;
    QObject* context_;
};

}  // namespace tavrinex
