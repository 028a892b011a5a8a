#include "home/presentation/view/support_requests/support_request_app_bar.h"

#include "core/util/dialogs/accessible_role.h"
#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"

#include <QHBoxLayout>

namespace tavrinex {

SupportRequestAppBar::SupportRequestAppBar(const QString& title, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleRole(*this, QAccessible::ToolBar);
    setAccessibleName(title);
    auto* row = new QHBoxLayout(this);
    back_ = new ActionButton(QStringLiteral("Back"), std::move(onBack), this);
    row->addWidget(back_);
    title_ = new AnnouncementField(title, 22, 1, this);
    row->addWidget(title_, 1);
}

}  // namespace tavrinex
