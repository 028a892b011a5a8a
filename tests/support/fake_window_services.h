/*
 * Test doubles for four platform services: a window manager, a screen wake lock, a URL opener and
 * a package-version source. Each one keeps what the code under test asked of it, or returns a
 * value the test set, and has extra accessors the test reads back afterwards. No double talks to
 * the real platform, and none shares state with another.
 */
#pragma once

#include "platform/package_info.h"
#include "platform/screen_wake_lock.h"
#include "platform/url_opener.h"
#include "platform/window_manager.h"
#include "platform/app_error.h"

#include <QStringList>

namespace tavrinex::testing {

// A window that only remembers what it was asked.
class FakeWindowManager final : public WindowManager {
public:
    WindowBounds bounds() const override { return bounds_; }
    // Only recorded for minimumSize(); the bounds are left as they are.
    void setMinimumSize(int width, int height) override { minimumSize_ = {width, height}; }
    // Changes width and height only, so every other member of the bounds keeps what place() last
    // set.
    void setSize(int width, int height) override
    {
        bounds_.width = width;
        bounds_.height = height;
    }

    // Sets the bounds the code under test will read back from bounds().
    void place(WindowBounds bounds) { bounds_ = bounds; }
    std::pair<int, int> minimumSize() const { return minimumSize_; }

private:
    WindowBounds bounds_;
    std::pair<int, int> minimumSize_{0, 0};
};

class FakeScreenWakeLock final : public ScreenWakeLock {
public:
    void keepScreenOn() override { ++requests_; }
    int requests() const { return requests_; }

private:
    int requests_ = 0;
};

// Records the addresses; fails with the given text once failWith() was called.
class FakeUrlOpener final : public UrlOpener {
public:
    void openUrl(const QString& address) override
    {
        // Recorded before the throw, so a failed attempt still shows up in opened().
        opened_ << address;
        if (!error_.isEmpty())
            throw AppError(error_);
    }
    void failWith(const QString& error) { error_ = error; }
    const QStringList& opened() const { return opened_; }

private:
    QStringList opened_;
    QString error_;
};

class FakePackageInfo final : public PackageInfo {
public:
    // Without an argument, version() returns "2.0.4" until setVersion() replaces it.
    explicit FakePackageInfo(QString version = QStringLiteral("2.0.4")) : version_(std::move(version)) {}
    QString version() const override { return version_; }
    void setVersion(const QString& version) { version_ = version; }

private:
    QString version_;
};

}  // namespace tavrinex::testing
