#pragma once

#include "platform/navigator.h"

#include <QWidget>

namespace tavrinex {

// The page of a route name the application does not know: a bar titled "Error route" with a
// back control, and the same text in the middle.
class ErrorRoutePage final : public QWidget {
public:
    explicit ErrorRoutePage(Navigator& navigator, QWidget* parent = nullptr);
};

}  // namespace tavrinex
