#pragma once

#include "core/util/dialogs/right_wrong_dialog_controller.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace tavrinex {

// The right or wrong picture shown over a lesson while its feedback audio plays; imagePath names
// an application asset ("images/right.png"). It lies over the lesson screen instead of being a
// route: the lesson's own feedback is what the learner hears, so the picture takes no focus and
// the screen reader finds nothing of it, and the focus never leaves the lesson to come back.
// Keys still reach the lesson through the keyboard seam; clicks reach nothing while it shows.
class ShowRightWrongDialog final : public QWidget {
public:
    // Shows the picture over `screen` (nowhere when there is none) and deletes it once closed.
    // onClosed runs once: when the picture closes, or when the screen goes first.
    static ShowRightWrongDialog* show(QWidget* screen, Scheduler& scheduler, const QString& imagePath,
                                      std::shared_ptr<AudioPlayer> audioPlayer, std::optional<bool> isRightAnswer,
                                      std::function<void()> onClosed = {});
    ~ShowRightWrongDialog() override;

    bool isClosed() const { return controller_.isClosed(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ShowRightWrongDialog(QWidget* screen, const QString& imagePath, std::shared_ptr<AudioPlayer> audioPlayer,
                         std::optional<bool> isRightAnswer, Scheduler& scheduler, std::function<void()> onClosed);
    void reportClosed();

    QLabel* picture_;
    std::function<void()> onClosed_;
    RightWrongDialogController controller_;
};

}  // namespace tavrinex
