#pragma once

#include "home/domain/entity/lesson_model_base_entity.h"

#include <QFrame>

#include <functional>

namespace tavrinex {

// One lesson of the list: its number with a full stop, its name and, when it is locked, a grey
// lock. It takes the focus; Enter activates it.
class LessonRow final : public QFrame {
public:
    LessonRow(const LessonBaseEntity& lesson, std::function<void()> focused, std::function<void()> activated,
              QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showTextFocused(bool focused);

    std::function<void()> focused_;
    std::function<void()> activated_;
};

}  // namespace tavrinex
