#pragma once

#include "platform/navigator.h"

#include <QColor>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QFrame;

namespace tavrinex {

// How a dialog sits over the screen: its surface colour and corners, its size as fractions of
// the window (0 lets the content decide) or bounds of its own, where it is placed, and whether
// Escape closes it. A click outside the surface never closes a dialog.
struct DialogLook {
    // No colour: the window colour of the theme.
    QColor background;
    int cornerRadius = 0;
    double widthFraction = 0.0;
    double heightFraction = 0.0;
    // Used instead of heightFraction while the window is taller than wide; below 0: the same.
    double portraitHeightFraction = -1.0;
    Qt::Alignment placement = Qt::AlignCenter;
    bool dismissible = true;
    // What Escape closes a dismissible dialog with: nothing, or what its one button gives.
    QVariant escapeResult;
    // Bounds the surface by the window's size where fixed fractions do not fit; runs after
    // them on every resize.
    std::function<void(QWidget& surface, QSize window)> fitSurface;
};

// The route widget of every dialog: a barrier over the whole window holding the dialog's
// surface with its content. The content's focus (its announcement field) is the dialog's, and
// the content's window title is the dialog's accessible name unless that field already says it;
// content hidden from the screen reader hides the whole dialog.
class DialogFrame final : public QWidget {
public:
    // `navigator` closes a dismissible dialog on Escape.
    DialogFrame(std::unique_ptr<QWidget> content, DialogLook look, Navigator& navigator);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DialogLook look_;
    Navigator& navigator_;
    QFrame* surface_;
};

// A dialog route whose content `buildContent` makes each time the route is built.
Route dialogRoute(std::function<std::unique_ptr<QWidget>()> buildContent, DialogLook look, Navigator& navigator);

}  // namespace tavrinex
