#pragma once

#include "home/domain/repo/home_repository_base.h"
#include "platform/observable.h"

#include <QString>

#include <cstdint>

namespace tavrinex {

// The rows of the Delete and Back Slash keys on the learner's keyboard: read from the
// preferences, chosen as "Row 1" to "Row 6" ("Select" for none) and stored once both are chosen.
class DubiousKeysDialogController {
public:
    explicit DubiousKeysDialogController(HomeRepositoryBase& repository) : repository_(repository) {}

    // Reads the stored rows into the rows and the lists' starting texts.
    void init();
    // A list's item was chosen; isDelete: the Delete key's list. A row clears that list's refusal.
    void setRowPosition(bool isDelete, const QString& choice);
    // Sets errorText; true when both rows are chosen.
    bool validateFields();
    // Stores both rows when valid; true when the dialog is to close. A second call after a
    // valid one stores nothing.
    bool onSubmit();

    int deleteKeyRow() const { return deleteKeyRow_; }
    int backSlashKeyRow() const { return backSlashKeyRow_; }
    const QString& deleteKeyRowText() const { return deleteKeyRowText_; }
    const QString& backSlashKeyRowText() const { return backSlashKeyRowText_; }

    Observable<QString> errorText;

private:
    HomeRepositoryBase& repository_;
    int deleteKeyRow_ = -1;
    int backSlashKeyRow_ = -1;
    QString deleteKeyRowText_ = QStringLiteral("Select");
    QString backSlashKeyRowText_ = QStringLiteral("Select");
    bool submitted_ = false;
};

}  // namespace tavrinex
