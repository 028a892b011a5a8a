/*
 * Adds the profile fields shared by the sign-up steps and the profile edit. Each field is bound to
 * a controller Observable and registered with nameField under its FormFields value, so a check's
 * focus request can find it. The drop-down builders return a container; the ProfileDropDown inside
 * it is looked up and registered as the focus target.
 */
#include "home/presentation/view/account_screens/profile_form_page.h"

#include "home/presentation/view/components/profile_drop_down.h"

#include <QLabel>
#include <QRegularExpressionValidator>

namespace tavrinex {

void ProfileFormPage::addMobileField(Observable<QString>& mobile, FormFieldSpeech& speech)
{
    QLineEdit* field = addTextField(QStringLiteral("Mobile"), mobile, speech);
    // Accepts 0 to 10 digits, so an empty field passes, while an eleventh digit or any non-digit
    // is refused as it is typed.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), field));
    nameField(FormFields::mobile, field);
}

void ProfileFormPage::addDateOfBirth(Observable<QString>& date, Observable<QString>& month, Observable<QString>& year)
{
    auto* heading = new QLabel(QStringLiteral("*Date of birth with star"));
    // The heading is made a focus stop so the screen reader announces it before the three
    // drop-downs.
    heading->setFocusPolicy(Qt::StrongFocus);
    heading->setAccessibleName(heading->text());
    addWidget(heading);
    QWidget* birth = dateOfBirthDropDown(date, month, year);
    // Expects at least three drop-downs, in date, month, year creation order, since each is taken
    // by its index.
    const auto dropDowns = birth->findChildren<ProfileDropDown*>();
    nameField(FormFields::date, dropDowns.at(0));
    nameField(FormFields::month, dropDowns.at(1));
    nameField(FormFields::year, dropDowns.at(2));
    addWidget(birth);
}

void ProfileFormPage::addGender(Observable<QString>& gender)
{
    QWidget* dropDown = genderDropDown(gender);
    // The container's first ProfileDropDown is the control the focus goes to.
    nameField(FormFields::userGender, dropDown->findChild<ProfileDropDown*>());
    addWidget(dropDown);
}

void ProfileFormPage::addState(Observable<QString>& state)
{
    QWidget* dropDown = stateDropDown(state);
    nameField(FormFields::state, dropDown->findChild<ProfileDropDown*>());
    addWidget(dropDown);
}

}  // namespace tavrinex
