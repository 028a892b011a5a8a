/*
 * Builds the page shown for an unknown route. It has a toolbar row with a back arrow and the
 * title, then the same title in an announcement field centred between two stretches. The back
 * button pops the navigator, and focus given to the page passes to the announcement field.
 */
#include "core/util/routing/error_route_page.h"

#include "core/util/dialogs/accessible_role.h"
#include "core/util/dialogs/announcement_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavrinex {

ErrorRoutePage::ErrorRoutePage(Navigator& navigator, QWidget* parent) : QWidget(parent)
{
    const QString title = QStringLiteral("Error route");
    auto* bar = new QWidget(this);
    setAccessibleRole(*bar, QAccessible::ToolBar);
    bar->setAccessibleName(title);
    auto* back = new QToolButton(bar);
    back->setArrowType(Qt::LeftArrow);
    back->setAccessibleName(QStringLiteral("Back"));
    back->setFocusPolicy(Qt::StrongFocus);
    // The navigator is captured by reference, so it must outlive this page.
    connect(back, &QToolButton::clicked, this, [&navigator] { navigator.pop(); });
    auto* barRow = new QHBoxLayout(bar);
    barRow->addWidget(back);
    barRow->addWidget(new QLabel(title, bar), 1);

    auto* message = new AnnouncementField(title, 0, 1, this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(bar);
    column->addStretch();
    column->addWidget(message);
    column->addStretch();
    setFocusProxy(message);
}

}  // namespace tavrinex
