/*
 * Holds the Delete and Back Slash key rows chosen in the dialog, where -1 means no row yet. init
 * loads both rows from local preferences, and setRowPosition changes one row from the text of a
 * list item. onSubmit stores both rows through the use case once both are chosen. errorText
 * carries the refusal for the first list still unset, and picking a row in that list clears it.
 */
#include "home/presentation/logic/dubious_keys_dialog_controller.h"

#include "home/data/datasource/local_sf_storage.h"
#include "home/domain/usecase/preference_usecases.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

const QString deleteRefusal = u"Please select key position for delete"_s;
const QString backSlashRefusal = u"Please select key position for backslash"_s;

// -1 gives "Select", and 3 gives "Row 3".
QString rowText(int row) { return row == -1 ? u"Select"_s : u"Row "_s + QString::number(row); }

// "row 1" to "row 6"; anything else ("select") is no row.
int rowOf(const QString& lowerCaseChoice)
{
    for (int row = 1; row <= 6; ++row) {
        // The caller lowers the text first, so "Row 4" becomes "row 4" and yields 4. "Row 7" or
        // "Select" yields -1.
        if (lowerCaseChoice == u"row "_s + QString::number(row))
            return row;
    }
    return -1;
}

}  // namespace

void DubiousKeysDialogController::init()
{
    try {
        const LocalSfStorage storage;
        // A row that was never stored stays -1, which shows as "Select".
        deleteKeyRow_ = int(storage.getDeleteKeyRowPosition().value_or(-1));
        backSlashKeyRow_ = int(storage.getBackSlashKeyRowPosition().value_or(-1));
        deleteKeyRowText_ = rowText(deleteKeyRow_);
        backSlashKeyRowText_ = rowText(backSlashKeyRow_);
        logDeveloper(u"Delete key row: "_s + deleteKeyRowText_ + u", Back Slash key row: "_s + backSlashKeyRowText_);
    } catch (const std::exception& error) {
        // If reading fails, the rows keep the values they had before the failure.
        logDeveloper(u"The dubious key rows cannot be read: "_s + QString::fromUtf8(error.what()));
    }
}

void DubiousKeysDialogController::setRowPosition(bool isDelete, const QString& choice)
{
    const int row = rowOf(choice.toLower());
    logDeveloper(u"Row position: "_s + QString::number(row));
    (isDelete ? deleteKeyRow_ : backSlashKeyRow_) = row;
    // The refusal of this list is answered; it would be read again on the way to Save.
    if (row != -1 && errorText.value() == (isDelete ? deleteRefusal : backSlashRefusal))
        errorText.set(QString());
}

bool DubiousKeysDialogController::validateFields()
{
    // Delete is checked first. With both rows unset, only the Delete refusal shows until that row
    // is chosen.
    if (deleteKeyRow_ == -1) {
        errorText.set(deleteRefusal);
        return false;
    }
    if (backSlashKeyRow_ == -1) {
        errorText.set(backSlashRefusal);
        return false;
    }
    errorText.set(QString());
    return true;
}

bool DubiousKeysDialogController::onSubmit()
{
    // submitted_ stops a second Save from storing again after the first one succeeded.
    if (submitted_ || !validateFields())
        return false;
    submitted_ = true;
    // The use case takes the Back Slash row before the Delete row.
    SetDubiousKeysOnLocalUseCase(repository_).call(backSlashKeyRow_, deleteKeyRow_);
    return true;
}

}  // namespace tavrinex
