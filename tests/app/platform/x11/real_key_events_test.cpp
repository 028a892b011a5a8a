// Real key events from an X server: a private Xvfb, keys sent with xdotool by keycode (so the
// physical key is known whatever the layout), received by a probe window through QtKeyboard.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int waitMs = 15000;

// A started program that is stopped when this goes away.
class RunningProgram {
public:
    RunningProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        process_.setProcessEnvironment(environment);
        process_.start(program, arguments);
    }
    ~RunningProgram()
    {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    // The next line of standard output, nothing when none came before the deadline.
    std::optional<QString> nextLine(QDeadlineTimer deadline)
    {
        while (!process_.canReadLine()) {
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
                return std::nullopt;
            process_.waitForReadyRead(int(deadline.remainingTime()));
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

private:
    QProcess process_;
};

struct ProbeKey {
    QString kind;  // down, up or repeat
    QString identity;  // the logical key id, "S" in front while Shift is held
    quint32 hidUsage = 0;
};

class RealKeyEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        xvfb_ = QStandardPaths::findExecutable(u"Xvfb"_s);
        xdotool_ = QStandardPaths::findExecutable(u"xdotool"_s);
        setxkbmap_ = QStandardPaths::findExecutable(u"setxkbmap"_s);
        if (xvfb_.isEmpty() || xdotool_.isEmpty() || setxkbmap_.isEmpty())
            GTEST_SKIP() << "Xvfb, xdotool or setxkbmap is not installed";

        // -displayfd lets the server pick a free display and tell us its number.
        server_ = std::make_unique<RunningProgram>(
            xvfb_, QStringList{u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"640x480x24"_s, u"-nolisten"_s, u"tcp"_s},
            QProcessEnvironment::systemEnvironment());
        const auto display = server_->nextLine(QDeadlineTimer(waitMs));
        ASSERT_TRUE(display) << "Xvfb did not start";
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(u"DISPLAY"_s, u":"_s + *display);
        environment_.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment_.remove(u"WAYLAND_DISPLAY"_s);

        probe_ = std::make_unique<RunningProgram>(QCoreApplication::applicationDirPath() + u"/key_probe_program"_s,
                                                  QStringList{}, environment_);
        ASSERT_EQ(probe_->nextLine(QDeadlineTimer(waitMs)), u"ready"_s) << "the probe window got no focus";
    }

    void run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForFinished(waitMs)) << program.toStdString() << " did not finish";
        ASSERT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    }

    // Reads the probe's lines up to and including the key event `last`.
    void readUntil(const QString& last, std::vector<ProbeKey>& keys, QStringList& typed)
    {
        const QDeadlineTimer deadline(waitMs);
        while (const auto line = probe_->nextLine(deadline)) {
            const QStringList fields = line->split(u' ');
            if (fields.value(0) == u"typed"_s) {
                typed.append(QString::fromUtf8(QByteArray::fromHex(fields.value(1).toLatin1())));
                continue;
            }
            ASSERT_EQ(fields.size(), 6) << line->toStdString();
            const bool shift = fields[4] == u"1"_s;
            keys.push_back({fields[1], (shift ? u"S"_s : u""_s) + fields[2], fields[3].toUInt()});
            if (fields[1] + u" "_s + fields[2] == last)
                return;
        }
        FAIL() << "no key event \"" << last.toStdString() << "\" arrived";
    }

    QString xvfb_, xdotool_, setxkbmap_;
    QProcessEnvironment environment_;
    std::unique_ptr<RunningProgram> server_;
    std::unique_ptr<RunningProgram> probe_;
};

std::vector<std::string> releasedIdentities(const std::vector<ProbeKey>& keys)
{
    std::vector<std::string> identities;
    for (const ProbeKey& key : keys) {
        if (key.kind == u"up"_s)
            identities.push_back(key.identity.toStdString());
    }
    return identities;
}

TEST_F(RealKeyEventsTest, KeysKeepTheirIdentityUnderEveryLayout)
{
    struct Layout {
        QStringList setxkbmapArguments;
        QString typedByYKey;  // proves the layout is active
    };
    const Layout layouts[] = {
        {{u"-layout"_s, u"us"_s}, u"y"_s},
        {{u"-layout"_s, u"de"_s}, u"z"_s},
        {{u"-layout"_s, u"in"_s, u"-variant"_s, u"deva"_s}, u"\u092C"_s},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.setxkbmapArguments.join(u' ').toStdString());
        ASSERT_NO_FATAL_FAILURE(run(setxkbmap_, layout.setxkbmapArguments));
        // X keycodes: Y key, apostrophe key, right Shift, Enter, F1, then A while left Shift is held.
        ASSERT_NO_FATAL_FAILURE(run(xdotool_, {u"key"_s, u"29"_s, u"48"_s, u"62"_s, u"36"_s, u"67"_s, u"keydown"_s,
                                               u"50"_s, u"key"_s, u"38"_s, u"keyup"_s, u"50"_s}));
        std::vector<ProbeKey> keys;
        QStringList typed;
        ASSERT_NO_FATAL_FAILURE(readUntil(u"up 8589934850"_s, keys, typed));

        ASSERT_FALSE(typed.isEmpty());
        EXPECT_EQ(typed.first(), layout.typedByYKey);
        EXPECT_EQ(releasedIdentities(keys), (std::vector<std::string>{"121", "34", "8589934851", "4294967309",
                                                                     "4294969345", "S97", "8589934850"}));
        EXPECT_EQ(keys.at(2).hidUsage, 0x70034u);  // the apostrophe key's key-down
        EXPECT_EQ(keys.at(0).hidUsage, 0x7001Cu);
    }
}

TEST_F(RealKeyEventsTest, HoldingAKeyGivesOneRelease)
{
    ASSERT_NO_FATAL_FAILURE(run(xdotool_, {u"keydown"_s, u"38"_s, u"sleep"_s, u"1"_s, u"keyup"_s, u"38"_s}));
    std::vector<ProbeKey> keys;
    QStringList typed;
    ASSERT_NO_FATAL_FAILURE(readUntil(u"up 97"_s, keys, typed));
    // How often the server repeats depends on its load; what matters is one down and one up.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys.front().kind, u"down"_s);
    EXPECT_EQ(keys.back().kind, u"up"_s);
    for (std::size_t i = 1; i + 1 < keys.size(); ++i)
        EXPECT_EQ(keys[i].kind, u"repeat"_s);
}

}  // namespace
