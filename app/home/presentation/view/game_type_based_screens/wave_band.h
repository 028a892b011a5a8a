#pragma once

#include "platform/clock.h"

#include <QWidget>

namespace tavrinex {

// The surface the falling text falls into: one blue wave moving across the band, a period of
// four seconds, a quarter of the band high. Its owner repaints it as time goes on.
class WaveBand final : public QWidget {
public:
    static constexpr int bandHeight = 100;
    static constexpr double periodMilliseconds = 4000.0;

    WaveBand(const Clock& clock, QWidget* parent = nullptr);

    // The wave's phase (0 to 1) at a time: how far it has moved through its period.
    static double phaseAt(WallTime time);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Clock& clock_;
};

}  // namespace tavrinex
