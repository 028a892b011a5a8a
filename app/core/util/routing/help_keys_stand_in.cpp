#include "core/util/routing/help_keys_stand_in.h"

#include "core/util/keys/named_keys.h"
#include "core/util/routing/stand_in_screen.h"
#include "platform/keyboard.h"

#include <QVBoxLayout>

#include <chrono>

namespace tavrinex {
namespace {

constexpr std::chrono::milliseconds doublePressWindow{200};

}  // namespace

HelpKeysStandIn::HelpKeysStandIn(ScreenContext& context, std::function<void()> onExit)
    : context_(context), onExit_(std::move(onExit))
{
    setObjectName(QStringLiteral("KeyStrokesScreen"));
    auto* page = new StandInScreen(objectName(), this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(page);
    setFocusProxy(page);
    if (context_.services.keyboard)
        keys_ = context_.services.keyboard->addHandler(guard_.wrap([this](const KeyEvent& event) { onKey(event); }));
}

void HelpKeysStandIn::onKey(const KeyEvent& event)
{
    if (event.type != KeyEvent::Type::Up || QString::number(event.logicalKey) != named_keys::f4 ||
        !context_.services.clock)
        return;
    const WallTime now = context_.services.clock->now();
    // Every release restarts the window. Releases at 0, 250 and 400 ms give a double press only at
    // 400, since 400 - 250 = 150 is under 200.
    const bool second = lastF4_ && now - *lastF4_ < doublePressWindow;
    lastF4_ = now;
    if (!second)
        return;
    keys_.cancel();
    guard_.release();
    if (auto exit = std::exchange(onExit_, nullptr))
        exit();
    context_.navigator.pop();
}

}  // namespace tavrinex
