#pragma once

#include "home/presentation/logic/support_requests/contact_dovrel_controller.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QScrollArea;

namespace tavrinex {

// The spoken lesson picker: every lesson of the course as "N." and its name, hidden from the
// screen reader because the form's engine speaks each row that takes the focus. Only choosing
// a lesson closes it.
class LessonPickerDialog final : public QWidget {
public:
    // The row at startIndex takes the focus on opening, so the learner first hears that lesson.
    LessonPickerDialog(ContactDovrelController& controller, Navigator& navigator, int startIndex);

    // Opens the picker over the form, starting on the chosen lesson.
    static void show(ContactDovrelController& controller, Navigator& navigator);

private:
    void highlight(int index);

    ContactDovrelController& controller_;
    QScrollArea* scroll_;
    std::vector<QPushButton*> rows_;
    Subscription highlighting_;
};

}  // namespace tavrinex
