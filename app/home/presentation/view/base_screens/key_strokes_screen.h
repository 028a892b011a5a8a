#pragma once

#include "core/util/routing/lesson_screens.h"
#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/key_strokes/key_strokes_controller.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QVBoxLayout;

namespace tavrinex {

// The course's help keys, opened over a lesson screen with F1: one row per key, numbered, with
// its description. The rows say themselves as they take the focus (Tab, Shift+Tab, the arrows),
// so they are hidden from the screen reader; the screen opens on its title "Help Keys", or on
// what went wrong. It ignores the pointer.
class KeyStrokesScreen final : public QWidget {
public:
    KeyStrokesScreen(ScreenContext& context, std::function<void()> onExit);
    ~KeyStrokesScreen() override;

    KeyStrokesController& controller() { return *controller_; }
    // The rows shown, in display order.
    const std::vector<QWidget*>& rows() const { return rows_; }
    // The text the screen shows instead of rows (empty while rows or nothing are shown).
    QString statusText() const;

private:
    void render(const KeyStrokesViewState& state);
    void showStatus(const QString& text);

    HomeRepository repository_;
    std::unique_ptr<KeyStrokesController> controller_;
    QVBoxLayout* column_;
    QPointer<QWidget> body_;
    std::vector<QWidget*> rows_;
    QString statusText_;
    Subscription state_;
};

}  // namespace tavrinex
