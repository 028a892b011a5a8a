#pragma once

#include "home/domain/entity/lesson_model_base_entity.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace tavrinex {

class LessonRow;

// The lesson list's body once the course is loaded: the rows of the lessons shown, moved between
// with the arrow keys, with the sponsors in the corner; or why there are none. The screen reader
// does not see the rows: the list says each lesson's name itself.
class LessonRowsView final : public QWidget {
public:
    struct Actions {
        std::function<void(int row)> rowFocused;
        std::function<void(int row)> rowActivated;
        std::function<void()> tab;
        std::function<void()> reverseTab;
    };

    // The row height the list scrolls by before any row is laid out.
    static constexpr int defaultRowHeight = 51;

    LessonRowsView(Actions actions, bool darkTheme, QWidget* parent = nullptr);

    // Shows the lessons, or "No Lesson Found" for a search without one, or "Lesson List is null"
    // when the course has none; nothing while the loaded lessons are still being prepared.
    void showLessons(const std::vector<LessonBaseEntity>& lessons, bool searching, bool lessonsLoaded);

    // Where the focus goes in this body: the row, the message, else the body itself.
    QWidget* focusTarget(int currentRow) const;
    // The widget the row is shown in, none for a row not shown.
    LessonRow* row(int index) const;
    // Scrolls, animated, to where the row would be if every row were as high as the first.
    void scrollToRow(int index);
    int scrollTarget() const { return scrollTarget_; }

    // Gives the row the focus, when it is shown.
    void focusRow(int index);

private:
    class RowsList;

    Actions actions_;
    QScrollArea* scrollArea_;
    RowsList* rowsList_;
    QVBoxLayout* rowsLayout_;
    QVBoxLayout* column_;
    QPointer<QWidget> rowsColumn_;
    std::vector<LessonRow*> rows_;
    QPointer<QWidget> message_;
    QPointer<QWidget> spinner_;
    int scrollTarget_ = 0;
};

}  // namespace tavrinex
