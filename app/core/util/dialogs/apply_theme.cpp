#include "core/util/dialogs/apply_theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace tavrinex {
namespace {

QPalette darkDefaults()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0xFF303030));
    palette.setColor(QPalette::AlternateBase, QColor(0xFF424242));
    palette.setColor(QPalette::Button, QColor(0xFF424242));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0xFF90CAF9));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF616161));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    return palette;
}

// Hindi and Marathi texts are Devanagari, which the usual families lack: Qt draws the missing
// characters with the first of these the machine has (Windows ships the first two, Debian the
// third with scripts/install-deps, the fourth with the larger Noto set).
QStringList familiesCoveringDevanagari(const QString& chosenFamily)
{
    QStringList families{chosenFamily, QStringLiteral("Nirmala UI"), QStringLiteral("Mangal"),
                         QStringLiteral("Lohit Devanagari"), QStringLiteral("Noto Sans Devanagari")};
    families.removeDuplicates();
    return families;
}

}  // namespace

void applyTheme(QWidget& root, const ThemeData& theme)
{
    QPalette palette = theme.brightness == Brightness::light ? QApplication::style()->standardPalette() : darkDefaults();
    const QColor background = QColor::fromRgba(theme.backgroundColor);
    const QColor foreground = QColor::fromRgba(theme.foregroundColor);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    palette.setColor(QPalette::Text, foreground);
    palette.setColor(QPalette::PlaceholderText, foreground);
    root.setPalette(palette);
    root.setAutoFillBackground(true);

    QFont font = root.font();
    font.setPixelSize(qRound(theme.fontSize));
    font.setFamilies(familiesCoveringDevanagari(font.family()));
    root.setFont(font);
}

}  // namespace tavrinex
