#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_model.h"
#include "platform/listener_list.h"

#include <QWidget>

namespace tavrinex {

// The game's read-only answer box: draws the engine's text centred with its caret and takes
// the focus. The engine writes text and cursor; the box edits nothing itself.
class GameAnswerBox final : public QWidget {
public:
    explicit GameAnswerBox(TextBoxModel& model, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {200, 50}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextBoxModel& model_;
    Subscription content_;
};

}  // namespace tavrinex
