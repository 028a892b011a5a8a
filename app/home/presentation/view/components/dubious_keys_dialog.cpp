/*
 * Builds the Dubious Key Row Position form. Two combo boxes over the row names each start on the
 * row the controller reports. Every activated text goes to the controller's setRowPosition, with
 * true for Delete and false for Back Slash. The controller's error text fills the refusal line,
 * and Save pops the navigator only when the controller's submit succeeds.
 */
#include "home/presentation/view/components/dubious_keys_dialog.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/refusal_line.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

const QString heading = QStringLiteral("Dubious Key Row Position");

QComboBox* rowList(const QString& startingChoice, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->addItems(Constants().rows);
    // addItems has already selected the first row, so a starting text that is not among the rows
    // leaves the first row chosen.
    list->setCurrentText(startingChoice);
    return list;
}

}  // namespace

DubiousKeysDialog::DubiousKeysDialog(Navigator& navigator)
    : navigator_(navigator), repository_(HomeRemoteDatasource::instance()), controller_(repository_)
{
    controller_.init();
    setWindowTitle(heading);
    auto* column = new QVBoxLayout(this);
    auto* title = new AnnouncementField(heading, 20, 1, this);
    title->setStyleSheet(QStringLiteral("background: teal; color: white; font-weight: bold;"));
    column->addWidget(title);
    setFocusProxy(title);

    auto* form = new QGridLayout;
    deleteList_ = rowList(controller_.deleteKeyRowText(), this);
    backSlashList_ = rowList(controller_.backSlashKeyRowText(), this);
    auto* deleteLabel = new QLabel(QStringLiteral("Specify Delete Key Row Position :"), this);
    auto* backSlashLabel = new QLabel(QStringLiteral("Specify Back Slash Key Row Position :"), this);
    // The buddy ties each label to its list, so the screen reader names each list by its label.
    deleteLabel->setBuddy(deleteList_);
    backSlashLabel->setBuddy(backSlashList_);
    form->addWidget(deleteLabel, 0, 0);
    form->addWidget(deleteList_, 0, 1);
    form->addWidget(backSlashLabel, 1, 0);
    form->addWidget(backSlashList_, 1, 1);
    column->addLayout(form);
    connect(deleteList_, &QComboBox::textActivated, this,
            [this](const QString& text) { controller_.setRowPosition(true, text); });
    connect(backSlashList_, &QComboBox::textActivated, this,
            [this](const QString& text) { controller_.setRowPosition(false, text); });

    message_ = refusalLine(this);
    column->addWidget(message_);
    errorText_ = controller_.errorText.subscribe([this](const QString& text) { showRefusal(*message_, text); });

    column->addWidget(new ActionButton(QStringLiteral("Save"), [this] { submit(); }, this), 0, Qt::AlignCenter);
}

DubiousKeysDialog::~DubiousKeysDialog() = default;

void DubiousKeysDialog::submit()
{
    // A refused Save keeps the dialog open and announces the message; nothing is popped.
    if (controller_.onSubmit())
        navigator_.pop();
    else
        announceRefusal(*message_);
}

}  // namespace tavrinex
