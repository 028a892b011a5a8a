#include "core/util/dialogs/apply_theme.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavrinex;

namespace {

// Hindi and Marathi texts need a Devanagari font: the theme's family list names Windows' own
// and Debian's, keeps the chosen family first however often the theme changes, and on this
// machine (set up by scripts/install-deps) one of them draws Devanagari.
TEST(ApplyTheme, TheFontDrawsDevanagariOnWindowsAndLinux)
{
    QWidget root;
    const QString chosen = root.font().family();
    applyTheme(root, ThemeData{});
    applyTheme(root, ThemeData{.brightness = Brightness::dark, .fontSize = 30});

    const QStringList families = root.font().families();
    EXPECT_EQ(families, QStringList({chosen, "Nirmala UI", "Mangal", "Lohit Devanagari", "Noto Sans Devanagari"}));
    EXPECT_EQ(root.font().pixelSize(), 30);

    const QStringList installed = QFontDatabase::families(QFontDatabase::Devanagari);
    EXPECT_TRUE(std::any_of(families.begin(), families.end(),
                            [&installed](const QString& family) { return installed.contains(family); }))
        << "Devanagari families here: " << installed.join(", ").toStdString();
    EXPECT_TRUE(QFontMetrics(root.font()).inFontUcs4(0x0915));  // क
}

}  // namespace
