#pragma once

#include "home/presentation/logic/game_controller/falling_text.h"

#include <QWidget>

namespace tavrinex {

class GameAnswerBox;
class WaveBand;

// The falling game's view: the step's text falling from the top to 0.8 of the height, the wave
// band along the bottom and the answer box near the top right.
class FallingGameView final : public QWidget {
public:
    FallingGameView(const FallingText& fall, GameAnswerBox& box, WaveBand& waves, QWidget* parent = nullptr);

    void setStepText(const QString& text);
    // Where the text is drawn now: its distance from the top.
    int textTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const FallingText& fall_;
    GameAnswerBox& box_;
    WaveBand& waves_;
    QString stepText_;
};

}  // namespace tavrinex
