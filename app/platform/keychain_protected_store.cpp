/*
 * Makes QtKeychain's asynchronous jobs synchronous. runOnStoreThread queues a job's start onto a
 * private thread, then waits on a future until the job's finished handler fulfils the promise or
 * the answer limit passes. read, write and remove differ only in the job class and what they
 * return. A missing entry is a normal result; any other keychain error, and a timeout, become
 * ProtectedStoreUnavailable.
 */
#include "platform/keychain_protected_store.h"

#include <qt6keychain/keychain.h>

#include <future>

namespace tavrinex {

struct KeychainProtectedStore::JobResult {
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString text;
};

namespace {

template <typename Job>
Job* makeJob(const QString& service, const QString& name)
{
    auto* job = new Job(service);
    // The job deletes itself once finished, so nothing here frees it. Turning the insecure
    // fallback off keeps QtKeychain from storing the value unencrypted when no keyring is found.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(name);
    return job;
}

}  // namespace

KeychainProtectedStore::KeychainProtectedStore(QString service, std::chrono::milliseconds answerLimit)
    : service_(std::move(service)), answerLimit_(answerLimit), context_(new QObject)
{
    // Because the context lives on the store's thread, invokeMethod on it runs the job there. The
    // finished connection deletes the context when the thread's loop ends.
    context_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
    thread_.start();
}

// A Secret Service job waits for its answer without blocking the thread, so the thread ends at
// once even while a keyring has left a job unanswered. (The program's own store is never
// destroyed.)
KeychainProtectedStore::~KeychainProtectedStore()
{
    thread_.quit();
    thread_.wait();
}

KeychainProtectedStore::JobResult KeychainProtectedStore::runOnStoreThread(
    const std::function<void(std::function<void(JobResult)>)>& startJob)
{
    // Shared with the job, whose answer after the limit lands here unread.
    auto promise = std::make_shared<std::promise<JobResult>>();
    auto answer = promise->get_future();
    // The lambda is queued to the store thread's event loop, so the job is created and started
    // there while the caller blocks on the future below.
    QMetaObject::invokeMethod(context_, [startJob, promise] {
        startJob([promise](JobResult result) { promise->set_value(std::move(result)); });
    });
    // A timeout throws while the job may still be pending; the shared promise stays alive for its
    // late set_value.
    if (answer.wait_for(answerLimit_) == std::future_status::timeout)
        throw ProtectedStoreUnavailable(
            QStringLiteral("it did not answer within %1 ms").arg(answerLimit_.count()));
    JobResult result = answer.get();
    // EntryNotFound passes through, so read can answer nullopt and removing an absent name does
    // not throw.
    if (result.error != QKeychain::NoError && result.error != QKeychain::EntryNotFound)
        throw ProtectedStoreUnavailable(result.errorText);
    return result;
}

std::optional<QString> KeychainProtectedStore::read(const QString& name)
{
    const JobResult result = runOnStoreThread([service = service_, name](auto finish) {
        auto* job = makeJob<QKeychain::ReadPasswordJob>(service, name);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, finish] {
            finish({job->error(), job->errorString(), job->textData()});
        });
        job->start();
    });
    if (result.error == QKeychain::EntryNotFound)
        return std::nullopt;
    return result.text;
}

void KeychainProtectedStore::write(const QString& name, const QString& value)
{
    runOnStoreThread([service = service_, name, value](auto finish) {
        auto* job = makeJob<QKeychain::WritePasswordJob>(service, name);
        job->setTextData(value);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, finish] {
            finish({job->error(), job->errorString(), {}});
        });
        job->start();
    });
}

void KeychainProtectedStore::remove(const QString& name)
{
    runOnStoreThread([service = service_, name](auto finish) {
        auto* job = makeJob<QKeychain::DeletePasswordJob>(service, name);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, finish] {
            finish({job->error(), job->errorString(), {}});
        });
        job->start();
    });
}

}  // namespace tavrinex
