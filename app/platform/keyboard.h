#pragma once

#include "platform/held_modifier_keys.h"
#include "platform/key_event.h"
#include "platform/listener_list.h"
#include "platform/withheld_keys.h"

#include <functional>
#include <optional>

namespace tavrinex {

// Where the application receives key events: a screen adds its handler and ends the
// subscription when it is left. The real keyboard and the test fake differ only in where
// the events come from.
class Keyboard {
public:
    using Handler = std::function<void(const KeyEvent&)>;

    virtual ~Keyboard() = default;

    // Handlers run on the UI thread, in the order added.
    [[nodiscard]] Subscription addHandler(Handler handler) { return handlers_.add(std::move(handler)); }

    // Whether either Shift key and either Control key is held now; during a handler call this
    // already includes the event being handled.
    HeldModifiers heldModifiers() const { return modifierKeys_.held(); }

    // The keys held now reach no handler again until they are released: the screen or dialog
    // they were pressed on has gone, and the one shown now must not act on them.
    void withholdHeldKeys() { withheldKeys_.withholdHeld(); }

protected:
    // platformState is the platform's modifier state at the event, when it reports one.
    void deliver(const KeyEvent& event, std::optional<HeldModifiers> platformState = std::nullopt)
    {
        modifierKeys_.follow(event);
        if (platformState && !isModifierKey(event))
            modifierKeys_.correct(*platformState);
        if (withheldKeys_.follow(event))
            handlers_.notify(event);
    }

private:
    static bool isModifierKey(const KeyEvent& event) { return event.logicalKey >= (std::uint64_t(1) << 33); }

    ListenerList<KeyEvent> handlers_;
    HeldModifierKeys modifierKeys_;
    WithheldKeys withheldKeys_;
};

}  // namespace tavrinex
