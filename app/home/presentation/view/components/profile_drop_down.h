#pragma once

#include "platform/observable.h"

#include <QComboBox>

namespace tavrinex {

// One drop-down of the profile forms over a value list, writing every choice into the form's
// value. It starts on the value the form holds; a value outside the list (a gender in other
// letters, a year before the list) shows as its hint until another entry is chosen. Space,
// Enter and Alt+Down open it; Up and Down are left to the form, which moves the focus with them.
class ProfileDropDown final : public QComboBox {
public:
    ProfileDropDown(const QString& name, const QStringList& entries, Observable<QString>& value,
                    QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The date-of-birth row: "Date", "Month" and "Year" side by side, without a heading.
QWidget* dateOfBirthDropDown(Observable<QString>& date, Observable<QString>& month, Observable<QString>& year);
// "*Gender" over its drop-down.
QWidget* genderDropDown(Observable<QString>& gender);
// "*State" over its drop-down.
QWidget* stateDropDown(Observable<QString>& state);
// The read-only note "Fields marked with * are compulsory.", reachable by the focus.
QWidget* fieldsMarkedWithStarText();

}  // namespace tavrinex
