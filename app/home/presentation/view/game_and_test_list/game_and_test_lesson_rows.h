#pragma once

#include "home/domain/entity/lesson_model_base_entity.h"

#include <QWidget>

#include <functional>
#include <vector>

class QScrollArea;

namespace tavrinex {

class LessonRow;

// The rows of the games or tests list and a filler row after them: Down moves to the next row,
// and past the last the filler sends the focus back to the first, scrolled to the top. Hidden
// from the screen reader; the list says each row's name itself.
class GameAndTestLessonRows final : public QWidget {
public:
    struct Actions {
        std::function<void(int index)> rowFocused;
        std::function<void(int index)> rowActivated;
    };

    GameAndTestLessonRows(const std::vector<LessonBaseEntity>& lessons, Actions actions, QWidget* parent = nullptr);

    LessonRow* row(int index) const;
    int rowCount() const { return int(rows_.size()); }
    QWidget* fillerRow() const { return filler_; }
    void focusFirstRow();

protected:
    // Up and Down on a row, before the scroll area takes them for scrolling.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class FillerRow;

    QScrollArea* scrollArea_ = nullptr;
    std::vector<LessonRow*> rows_;
    QWidget* filler_ = nullptr;
};

}  // namespace tavrinex
