#pragma once

#include "home/domain/entity/lesson_model_base_entity.h"
#include "home/presentation/view/lesson_list/lesson_row.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace tavrinex {

// The lesson list's body once the course is loaded: the rows of the lessons shown, moved between
// with the arrow keys, with the sponsors in the corner; or why there are none. The screen reader
// does not see the rows: the list says each lesson's name itself. A course may have thousands of
// lessons: only the rows in and near the view are made (and the focused one), all as high as
// each other, so the list's time and memory do not grow with the course.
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

    // Where the focus goes in this body: the row (made if it was not), the message, else the body
    // itself.
    QWidget* focusTarget(int currentRow);
    // The lessons listed.
    int rowCount() const { return static_cast<int>(lessons_.size()); }
    // The widget the row is shown in, none for a row not listed or not made.
    LessonRow* row(int index) const;
    // Scrolls, animated, to the row.
    void scrollToRow(int index);
    int scrollTarget() const { return scrollTarget_; }

    // Gives the row the focus, when it is listed.
    void focusRow(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class RowsList;

    int rowHeight() const;
    // Makes the rows in and near the view, and takes down the others but the focused one.
    void showRowsInView();
    LessonRow* makeRow(int index);
    // After a change of font or style: every row's height and place again.
    void placeRowsAgain();

    Actions actions_;
    QScrollArea* scrollArea_;
    RowsList* rowsList_;
    QVBoxLayout* column_;
    std::vector<LessonRow::Content> lessons_;
    // One entry a lesson, empty where its row is not made.
    std::vector<LessonRow*> rows_;
    std::vector<int> madeRows_;
    mutable int rowHeight_ = 0;
    QPointer<QWidget> message_;
    QPointer<QWidget> spinner_;
    int scrollTarget_ = 0;
};

}  // namespace tavrinex
