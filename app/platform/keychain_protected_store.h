#pragma once

#include "platform/protected_store.h"

#include <QObject>
#include <QThread>

#include <functional>

namespace tavrinex {

// The platform's protected store through QtKeychain. Its jobs run on a thread of their own, so
// a caller on the UI thread blocks without running a nested event loop, and background
// workers can call it too. Throws ProtectedStoreUnavailable when the platform has no store we
// can reach. Never falls back to an unencrypted file.
class KeychainProtectedStore final : public ProtectedStore {
public:
    explicit KeychainProtectedStore(QString service);
    ~KeychainProtectedStore() override;

    std::optional<QString> read(const QString& name) override;
    void write(const QString& name, const QString& value) override;
    void remove(const QString& name) override;

private:
    struct JobResult;
    JobResult runOnStoreThread(const std::function<void(std::function<void(JobResult)>)>& startJob);

    QString service_;
    QThread thread_;
    QObject* context_;
};

}  // namespace tavrinex
