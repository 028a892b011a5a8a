#pragma once

#include "core/util/session/constant.h"

#include "platform/navigator.h"

#include <QWidget>

namespace tavrinex {

// The More Options menu: one entry per item (the lesson list's Constants::menuItemList unless
// given), the first focused on opening, Up and Down moving between them. Choosing an entry pops
// the menu with its text; Escape closes it without one.
class MoreOptionsMenu final : public QWidget {
public:
    explicit MoreOptionsMenu(Navigator& navigator, const QStringList& items = Constants::menuItemList);

    static Route route(Navigator& navigator, const QStringList& items = Constants::menuItemList);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tavrinex
