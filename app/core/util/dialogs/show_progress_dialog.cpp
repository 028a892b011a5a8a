/*
 * Builds a progress dialog: a busy bar beside the title while loading, and an Okay that pops the
 * navigator once the state is updated or closable.
 */
#include "core/util/dialogs/show_progress_dialog.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrinex {

ShowProgressDialog::ShowProgressDialog(ProgressDialogState state, const QString& title, Navigator& navigator)
    : state_(state), navigator_(navigator)
{
    setWindowTitle(title);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout;
    if (state_.isLoading) {
        auto* spinner = new QProgressBar(this);
        // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a percentage.
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setAccessibleName(QStringLiteral("Loading"));
        row->addWidget(spinner);
    }
    auto* titleField = new AnnouncementField(title, 20, 2, this);
    row->addWidget(titleField, 1);
    setFocusProxy(titleField);
    column->addLayout(row);

    // The title field is the only message, so when Okay is the single button, Enter on the title
    // presses it.
    addActionRow(*column, getActions(), {titleField});
}

std::vector<ControlFactory> ShowProgressDialog::getActions() const
{
    // With neither flag set, the row is left empty and the dialog offers no button.
    if (!state_.isUpdated && !state_.closable)
        return {};
    // Each factory and button holds this pointer, so the navigator must outlive the buttons they
    // make.
    Navigator* navigator = &navigator_;
    return {[navigator] {
        return std::make_unique<ActionButton>(QStringLiteral("Okay"), [navigator] { navigator->pop(); });
    }};
}

DialogLook ShowProgressDialog::look()
{
    return DialogLook{.background = QColor(0xFFB3E5FC), .cornerRadius = 12, .widthFraction = 0.3, .heightFraction = 0.3};
}

}  // namespace tavrinex
