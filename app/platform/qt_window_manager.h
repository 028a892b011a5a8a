#pragma once

#include "platform/window_manager.h"

#include <QPointer>
#include <QWidget>

namespace tavrinex {

// The top-level window that holds the application's root widget.
class QtWindowManager final : public WindowManager {
public:
    explicit QtWindowManager(QWidget& rootView) : rootView_(&rootView) {}

    WindowBounds bounds() const override;
    void setMinimumSize(int width, int height) override;
    void setSize(int width, int height) override;

private:
    QWidget* window() const { return rootView_ ? rootView_->window() : nullptr; }

    QPointer<QWidget> rootView_;
};

}  // namespace tavrinex
