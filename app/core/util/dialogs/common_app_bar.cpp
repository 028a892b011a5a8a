/*
 * Builds the fixed-height top bar with a toolbar role and the title as its accessible name. In its
 * row, a stretch pushes the medium-weight title label to the top right.
 */
#include "core/util/dialogs/common_app_bar.h"

#include "core/util/dialogs/accessible_role.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tavrinex {

GeneralAppBar::GeneralAppBar(const QString& title, QWidget* parent) : QWidget(parent)
{
    setAccessibleRole(*this, QAccessible::ToolBar);
    setAccessibleName(title);
    // The fixed height and the Fixed vertical policy keep layouts from stretching the bar.
    setFixedHeight(preferredHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* label = new QLabel(title, this);
    label->setStyleSheet(QStringLiteral("QLabel { color: #DD000000; background-color: #FFE0E0E0; padding: 4px 12px; }"));
    QFont weight500 = label->font();
    weight500.setWeight(QFont::Medium);
    label->setFont(weight500);
    auto* row = new QHBoxLayout(this);
    row->addStretch();
    row->addWidget(label, 0, Qt::AlignTop | Qt::AlignRight);
}

}  // namespace tavrinex
