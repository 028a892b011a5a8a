/*
 * Paints a filled blue sine wave whose phase comes from the clock's current time, so each repaint
 * by the owner shifts it along.
 */
#include "home/presentation/view/game_type_based_screens/wave_band.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace tavrinex {

WaveBand::WaveBand(const Clock& clock, QWidget* parent) : QWidget(parent), clock_(clock)
{
    setFixedHeight(bandHeight);
    setFocusPolicy(Qt::NoFocus);
}

double WaveBand::phaseAt(WallTime time)
{
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    // Milliseconds since the epoch modulo the period, as a fraction: at 10,000 ms the phase is
    // 2000 / 4000 = 0.5.
    return std::fmod(double(milliseconds), periodMilliseconds) / periodMilliseconds;
}

void WaveBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double phase = phaseAt(clock_.now()) * 2 * std::numbers::pi;
    const double amplitude = height() / 8.0;
    const double level = height() * 0.75;
    QPainterPath wave(QPointF(0, height()));
    // One full sine cycle spans the width, sampled every 4 pixels; qMax avoids dividing by zero at
    // width 0.
    for (int x = 0; x <= width(); x += 4)
        wave.lineTo(x, level - amplitude * std::sin(phase + x * 2 * std::numbers::pi / qMax(1, width())));
    wave.lineTo(width(), height());
    wave.closeSubpath();
    painter.fillPath(wave, QColor(0x19, 0x76, 0xd2));
}

}  // namespace tavrinex
