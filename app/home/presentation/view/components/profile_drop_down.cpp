/*
 * Builds the profile forms' drop-downs. Each ProfileDropDown fills from a Constants list, starts
 * on the form's Observable value and writes every activated entry back into it. The free functions
 * place one drop-down, or three side by side, in a panel. The Observable must outlive the
 * drop-down, because the activation handler keeps a reference to it.
 */
#include "home/presentation/view/components/profile_drop_down.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/session/constant.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

QWidget* labelled(const QString& label, ProfileDropDown* dropDown)
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(label, panel);
    heading->setStyleSheet(QStringLiteral("color: #673AB7; font-size: 12px;"));
    column->addWidget(heading);
    // The drop-down is made without a parent; reparenting puts it under the panel, which owns it
    // from here on.
    dropDown->setParent(panel);
    column->addWidget(dropDown);
    return panel;
}

}  // namespace

ProfileDropDown::ProfileDropDown(const QString& name, const QStringList& entries, Observable<QString>& value,
                                 QWidget* parent)
    : QComboBox(parent)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    addItems(entries);
    const int start = entries.indexOf(value.value());
    // A value not in the list (indexOf gives -1) becomes the placeholder, and setCurrentIndex(-1)
    // then shows it with no entry chosen. For example, a year earlier than every listed year shows
    // as the hint.
    if (start < 0)
        setPlaceholderText(value.value());
    setCurrentIndex(start);
    connect(this, &QComboBox::activated, this, [this, &value](int index) {
        // A negative index writes nothing into the value.
        if (index >= 0)
            value.set(itemText(index));
    });
}

void ProfileDropDown::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter open the list instead of going to QComboBox; every other key keeps
    // QComboBox's own handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
}

QWidget* dateOfBirthDropDown(Observable<QString>& date, Observable<QString>& month, Observable<QString>& year)
{
    const Constants lists;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ProfileDropDown(QStringLiteral("Date"), lists.dates, date, row), 1);
    layout->addWidget(new ProfileDropDown(QStringLiteral("Month"), lists.months, month, row), 1);
    layout->addWidget(new ProfileDropDown(QStringLiteral("Year"), lists.years, year, row), 1);
    return row;
}

QWidget* genderDropDown(Observable<QString>& gender)
{
    return labelled(QStringLiteral("*Gender"), new ProfileDropDown(QStringLiteral("*Gender"), Constants().genders, gender));
}

QWidget* stateDropDown(Observable<QString>& state)
{
    return labelled(QStringLiteral("*State"), new ProfileDropDown(QStringLiteral("*State"), Constants().states, state));
}

QWidget* fieldsMarkedWithStarText()
{
    return new AnnouncementField(QStringLiteral("Fields marked with * are compulsory."), 0, 1);
}

}  // namespace tavrinex
