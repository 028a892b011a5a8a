/*
 * Builds the navigation practice screen. The lesson's text column gets, as the type's own lines, a
 * panel of three bordered menu boxes between two fixed spaces. boxPanel stacks the boxes in a
 * column of fixed width. menuBox frames a label in green when it is the highlighted box and in a
 * faint border otherwise.
 */
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/navigation_practice_screen.h"

#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"

#include <QLabel>

namespace tavrinex {
namespace {

constexpr int spaceAboveBoxes = 40;
constexpr int spaceBelowBoxes = 20;
constexpr int panelWidth = 500;
constexpr int panelMargin = 20;
constexpr int boxSpacing = 10;
constexpr int borderWidth = 4;
constexpr int labelPadding = 8;

QLabel* menuBox(const QString& label, bool highlighted)
{
    auto* box = new QLabel(label);
    box->setAlignment(Qt::AlignCenter);
    const QString border = highlighted ? QStringLiteral("green") : QStringLiteral("rgba(0, 0, 0, 31)");
    box->setStyleSheet(QStringLiteral("QLabel { border: %1px solid %2; padding: %3px; }")
                           .arg(borderWidth)
                           .arg(border)
                           .arg(labelPadding));
    return box;
}

QWidget* boxPanel(const NavigationPracticeExtra& extra)
{
    auto* panel = new QWidget;
    // 500 pixels for the boxes plus a 20-pixel margin on each side gives a fixed width of 540.
    panel->setFixedWidth(panelWidth + 2 * panelMargin);
    auto* boxes = new QVBoxLayout(panel);
    boxes->setContentsMargins(panelMargin, panelMargin, panelMargin, panelMargin);
    boxes->setSpacing(boxSpacing);
    // Counting from 1 lets box be compared directly with highlightedBox; the label is read at box
    // - 1.
    for (int box = 1; box <= 3; ++box)
        boxes->addWidget(menuBox(extra.boxLabels.value(box - 1), box == extra.highlightedBox));
    return panel;
}

QWidget* content(const NavigationPracticeViewState& state)
{
    return lessonTextLines(state, [&](QVBoxLayout& lines) {
        lines.addSpacing(spaceAboveBoxes);
        // Only highlightedBox values 1, 2 and 3 show the panel; any other value leaves just the
        // two spaces.
        if (state.extra.highlightedBox >= 1 && state.extra.highlightedBox <= 3)
            lines.addWidget(boxPanel(state.extra));
        lines.addSpacing(spaceBelowBoxes);
    });
}

}  // namespace

NavigationPracticeScreen::NavigationPracticeScreen(ScreenContext& context)
    : LessonScreen(context, QStringLiteral("NavigationPractice"), content)
{
}

}  // namespace tavrinex
