#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_model.h"
#include "platform/listener_list.h"

#include <QWidget>

namespace tavrinex {

// The lesson's text box as the learner's helper sees it: the box's text in bold with its cursor
// on a light grey rounded field of a fixed width. It is a picture of the lesson's box, not an
// editor: the lesson applies the keys and speaks every change itself, so platform text, input
// methods, paste and the pointer never reach it, and it never takes the focus.
class LessonTextBox final : public QWidget {
    Q_OBJECT

public:
    // textShown false: the field stays empty, the box keeping its text and cursor.
    LessonTextBox(TextBoxModel& box, int width, bool textShown = true, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    bool textShown() const { return textShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextBoxModel& box_;
    bool textShown_;
    Subscription content_;
};

}  // namespace tavrinex
