/*
 * Tests ProfileLock on a folder: whatever sits at Tavrinex.lock without a running copy holding it
 * is taken over, whether nothing, junk bytes, another machine's lock, a lock naming this process
 * without being held by it, a folder or a dangling link. While one lock lives a second on the same
 * folder reports heldByAnotherProgram, and destroying the holder removes the lock file. A folder
 * found in the lock's place is moved to a set-aside name with its contents.
 */
#include "platform/profile_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace tavrinex;

namespace {

QByteArray randomBytes(int count)
{
    // A fixed seed makes the bytes the same every run, so a failure repeats.
    std::mt19937 generator(57);
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(generator()));
    return bytes;
}

// A lock in the form the earlier version wrote, naming this test's own process: a running
// process of the same name on this machine, which is not the copy that wrote it.
QByteArray lockNaming(const QByteArray& pid, const QByteArray& host)
{
    // One field per line: pid, application name, host, machine id, boot id.
    return pid + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' + host + '\n' +
           QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

struct Leftover {
    const char* name;
    // Writes the case's leftover at the lock path before the lock is taken.
    std::function<void(const QString& lockPath)> leave;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The write result is unchecked; the file closes when QFile goes out of scope.
    file.write(bytes);
}

TEST(ProfileLock, WhatNoRunningCopyHoldsIsTakenOverAndOnlyARunningCopyKeepsOthersOut)
{
    const QByteArray thisProcess = QByteArray::number(QCoreApplication::applicationPid());
    const std::vector<Leftover> leftovers = {
        {"nothing", [](const QString&) {}},
        {"an empty file", [](const QString& path) { writeFile(path, {}); }},
        {"random bytes", [](const QString& path) { writeFile(path, randomBytes(4096)); }},
        {"another machine's lock", [](const QString& path) { writeFile(path, lockNaming("4242", "another-machine")); }},
        {"a pid now used by another copy",
         [&](const QString& path) { writeFile(path, lockNaming(thisProcess, QHostInfo::localHostName().toUtf8())); }},
        {"an empty folder", [](const QString& path) { QDir().mkpath(path); }},
        {"a folder holding a file",
         [](const QString& path) {
             QDir().mkpath(path);
             writeFile(path + "/kept", "kept");
         }},
        {"a link to elsewhere", [](const QString& path) { QFile::link(path + ".target", path); }},
    };
    for (const Leftover& leftover : leftovers) {
        SCOPED_TRACE(leftover.name);
        QTemporaryDir support;
        const QString lockPath = support.filePath("Tavrinex.lock");
        leftover.leave(lockPath);
        {
            ProfileLock first(support.path());
            EXPECT_FALSE(first.heldByAnotherProgram());
            // The temporary second lock is refused while first lives and is destroyed at the end
            // of the statement.
            EXPECT_TRUE(ProfileLock(support.path()).heldByAnotherProgram());
        }
        // Destroying first removed the lock file, so a fresh lock is not refused.
        EXPECT_FALSE(QFileInfo::exists(lockPath));
        EXPECT_FALSE(ProfileLock(support.path()).heldByAnotherProgram());
    }
}

TEST(ProfileLock, AFolderInTheLocksPlaceIsKeptAside)
{
    QTemporaryDir support;
    QDir().mkpath(support.filePath("Tavrinex.lock"));
    writeFile(support.filePath("Tavrinex.lock/kept"), "kept");
    ProfileLock lock(support.path());
    // Exactly one set-aside folder is made, and its file keeps its contents.
    const QStringList aside = QDir(support.path()).entryList({"Tavrinex.lock.set-aside-*"}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(support.filePath(aside.front() + "/kept"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

}  // namespace
