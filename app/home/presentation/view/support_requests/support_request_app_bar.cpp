#include "home/presentation/view/support_requests/support_request_app_bar.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"

#include <QHBoxLayout>

namespace tavrinex {

SupportRequestAppBar::SupportRequestAppBar(const QString& title, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent)
{
    // A plain grouping: the title field inside carries the screen's name, and a screen reader
    // would say a named bar's name again before it.
    auto* row = new QHBoxLayout(this);
    back_ = new ActionButton(QStringLiteral("Back"), std::move(onBack), this);
    row->addWidget(back_);
    title_ = new AnnouncementField(title, 22, 1, this);
    row->addWidget(title_, 1);
}

}  // namespace tavrinex
