#pragma once

#include <QLineEdit>

namespace tavrinex {

// A text field of the account forms, named by its label. The focus arriving by Tab or the
// arrow keys leaves the caret where it was: Qt would select the whole text, and the caret move
// of that selection reaches the screen reader before the focus does, so Orca took the field
// as already announced and left its name unsaid.
class FormTextField final : public QLineEdit {
public:
    explicit FormTextField(const QString& label, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace tavrinex
