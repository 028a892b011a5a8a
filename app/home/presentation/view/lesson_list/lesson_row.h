#pragma once

#include "home/domain/entity/lesson_model_base_entity.h"

#include <QFrame>

#include <functional>
#include <optional>

namespace tavrinex {

// One lesson of the list: its number with a full stop, its name and, when it is locked, a grey
// lock. It takes the focus; Enter activates it. Every row is as high as a locked one, so that a
// list can place the rows it has not made. The row draws its texts itself rather than
// holding a label and a layout each: a course has thousands of rows, and they cost the list's
// time and memory in proportion.
class LessonRow final : public QFrame {
public:
    // What a row shows.
    struct Content {
        // With its full stop.
        QString number;
        QString name;
        bool locked = false;
        static Content of(const LessonBaseEntity& lesson);
    };

    LessonRow(const LessonBaseEntity& lesson, std::function<void()> focused, std::function<void()> activated,
              QWidget* parent = nullptr);
    LessonRow(Content content, std::function<void()> focused, std::function<void()> activated, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the number, the name and the lock stand, for the row's font and style.
    struct Places {
        QMargins margins;
        int numberWidth = 0;
        int nameLeft = 0;
        int nameWidth = 0;
        int lockLeft = 0;
        QSize size;
    };
    const Places& places() const;

    QString number_;
    QString name_;
    bool locked_ = false;
    std::function<void()> focused_;
    std::function<void()> activated_;
    mutable std::optional<Places> places_;
};

}  // namespace tavrinex
