#pragma once

#include "platform/navigator.h"

#include <QWidget>

namespace tavrinex {

// The More Options menu: one entry per item of Constants::menuItemList, the first focused on
// opening, Up and Down moving between them. Choosing an entry pops the menu with its text;
// Escape closes it without one.
class MoreOptionsMenu final : public QWidget {
public:
    explicit MoreOptionsMenu(Navigator& navigator);

    static Route route(Navigator& navigator);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tavrinex
