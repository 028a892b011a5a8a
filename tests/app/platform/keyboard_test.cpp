/*
 * Tests translateKeyEvent, which turns a Qt key event into a KeyEvent named by its physical key:
 * the X11 keycode alone picks the logical key, HID usage and label. QtKeyboard tests send Qt
 * events to a window and check that each handler gets every event once. They also check the held
 * modifiers, which follow both the keys pressed and the modifiers carried by later events, and
 * that auto-repeat releases are dropped. The last tests drive FakeKeyboard by logical id or HID
 * usage, and check that keys held when withholdHeldKeys is called are not heard again until
 * pressed anew.
 */
#include "platform/qt_keyboard.h"

#include "support/fake_keyboard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <vector>

using namespace Qt::Literals::StringLiterals;
using tavrinex::KeyEvent;
using tavrinex::QtKeyboard;
using tavrinex::Subscription;
using tavrinex::translateKeyEvent;

namespace {

// X11 keycodes: the Linux evdev codes plus 8.
QKeyEvent qtKey(QEvent::Type type, quint32 xKeycode, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                bool autoRepeat = false)
{
    // Qt's own key code is deliberately wrong: only the physical key may count.
    return QKeyEvent(type, Qt::Key_Adiaeresis, modifiers, xKeycode, 0, 0, QString(), autoRepeat);
}

TEST(KeyTranslation, NamesKeysByTheirPhysicalPosition)
{
    struct Case {
        quint32 xKeycode;
        std::uint64_t logicalKey;
        std::uint32_t hidUsage;
        QString label;
    };
    // Each row pairs an X11 keycode with its expected logical key, HID usage and label; keycode
    // 38, evdev 30, is the key labelled A.
    const Case cases[] = {
        {48, 34, 0x70034, u"'"_s},
        {38, 97, 0x70004, u"A"_s},
        {29, 121, 0x7001C, u"Y"_s},
        {65, 32, 0x7002C, u" "_s},
        {51, 92, 0x70031, u"\\"_s},
        {49, 96, 0x70035, u"`"_s},
        {36, 4294967309, 0x70028, u"Enter"_s},
        {67, 4294969345, 0x7003A, u"F1"_s},
        {96, 4294969356, 0x70045, u"F12"_s},
        {116, 4294968065, 0x70051, u"Arrow Down"_s},
        {119, 4294967423, 0x7004C, u"Delete"_s},
        {110, 4294968070, 0x7004A, u"Home"_s},
        {115, 4294968069, 0x7004D, u"End"_s},
        {37, 8589934848, 0x700E0, u"Control Left"_s},
        {105, 8589934849, 0x700E4, u"Control Right"_s},
        {50, 8589934850, 0x700E1, u"Shift Left"_s},
        {62, 8589934851, 0x700E5, u"Shift Right"_s},
        {108, 8589934853, 0x700E6, u"Alt Right"_s},
        {133, 8589934854, 0x700E3, u"Meta Left"_s},
        {104, 0, 0, u""_s},  // keypad Enter: no lesson knows it
        {0, 0, 0, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xKeycode);
        const auto event = translateKeyEvent(qtKey(QEvent::KeyPress, c.xKeycode));
        // Even an unknown keycode, such as 104 or 0, yields a Down event, only with logical key
        // and usage 0 and an empty label.
        ASSERT_TRUE(event);
        EXPECT_EQ(event->type, KeyEvent::Type::Down);
        EXPECT_FALSE(event->repeat);
        EXPECT_EQ(event->logicalKey, c.logicalKey);
        EXPECT_EQ(event->physicalKey, c.hidUsage);
        EXPECT_EQ(event->label, c.label);
    }
}

TEST(KeyTranslation, AutoRepeatGivesRepeatedKeyDownsButNoReleases)
{
    // An auto-repeated release yields no event at all, while an auto-repeated press yields a Down
    // marked as a repeat.
    EXPECT_FALSE(translateKeyEvent(qtKey(QEvent::KeyRelease, 38, Qt::NoModifier, true)));
    const auto repeated = translateKeyEvent(qtKey(QEvent::KeyPress, 38, Qt::NoModifier, true));
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->type, KeyEvent::Type::Down);
    EXPECT_TRUE(repeated->repeat);
    const auto released = translateKeyEvent(qtKey(QEvent::KeyRelease, 38));
    ASSERT_TRUE(released);
    EXPECT_EQ(released->type, KeyEvent::Type::Up);
}

class QtKeyboardTest : public ::testing::Test {
protected:
    void send(QEvent::Type type, quint32 xKeycode, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool autoRepeat = false)
    {
        QKeyEvent event = qtKey(type, xKeycode, modifiers, autoRepeat);
        QCoreApplication::sendEvent(&window, &event);
    }
    void tap(quint32 xKeycode, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::KeyPress, xKeycode, modifiers);
        send(QEvent::KeyRelease, xKeycode, modifiers);
    }

    QWindow window;
    QtKeyboard keyboard;
    std::vector<KeyEvent> events;
    std::vector<bool> shiftHeld;
    // Records each event together with whether Shift was held when the handler ran, so shiftHeld
    // lines up with events index for index.
    Subscription subscription = keyboard.addHandler([this](const KeyEvent& event) {
        events.push_back(event);
        shiftHeld.push_back(keyboard.heldModifiers().shift);
    });
};

TEST_F(QtKeyboardTest, DeliversEachKeyEventOnceWithTheModifiersHeldAtIt)
{
    // Right Shift down, A down and up with Shift, Shift up, then A down and up make six events.
    // Shift reads true for the first three and false from Shift's own release on.
    send(QEvent::KeyPress, 62);                        // right Shift
    tap(38, Qt::ShiftModifier);                        // A
    send(QEvent::KeyRelease, 62, Qt::ShiftModifier);
    tap(38);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].logicalKey, 8589934851u);
    EXPECT_EQ(events[2].logicalKey, 97u);
    EXPECT_EQ(events[2].type, KeyEvent::Type::Up);
    EXPECT_EQ(shiftHeld, (std::vector<bool>{true, true, true, false, false, false}));

    // Events sent to an object other than the window reach no handler.
    QObject notAWindow;
    QKeyEvent passedOn = qtKey(QEvent::KeyPress, 38);
    QCoreApplication::sendEvent(&notAWindow, &passedOn);
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(QtKeyboardTest, ShiftStaysHeldWhileEitherShiftKeyIs)
{
    // Left Shift, then right Shift: after the left one is released the right one is still held, so
    // shift stays true until both are up.
    send(QEvent::KeyPress, 50);
    send(QEvent::KeyPress, 62, Qt::ShiftModifier);
    send(QEvent::KeyRelease, 50, Qt::ShiftModifier);
    EXPECT_TRUE(keyboard.heldModifiers().shift);
    send(QEvent::KeyRelease, 62, Qt::ShiftModifier);
    EXPECT_FALSE(keyboard.heldModifiers().shift);
    EXPECT_FALSE(keyboard.heldModifiers().control);
}

TEST_F(QtKeyboardTest, FollowsModifiersChangedWhileAnotherWindowHadTheKeyboard)
{
    // Control's release never arrives, so the next event, carrying only ShiftModifier, makes the
    // keyboard drop Control and take Shift as held.
    send(QEvent::KeyPress, 37);  // left Control, released elsewhere
    EXPECT_TRUE(keyboard.heldModifiers().control);
    tap(38, Qt::ShiftModifier);  // Shift pressed elsewhere
    EXPECT_FALSE(keyboard.heldModifiers().control);
    EXPECT_TRUE(keyboard.heldModifiers().shift);
}

TEST_F(QtKeyboardTest, AutoRepeatReleasesAreDroppedAndHandlersCanLeave)
{
    send(QEvent::KeyPress, 38);
    // The auto-repeat release is dropped and the repeated press kept, so four sends give three
    // events: Down, repeated Down, Up.
    send(QEvent::KeyRelease, 38, Qt::NoModifier, true);
    send(QEvent::KeyPress, 38, Qt::NoModifier, true);
    send(QEvent::KeyRelease, 38);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[1].repeat);
    EXPECT_EQ(events[2].type, KeyEvent::Type::Up);

    // Once the subscription is cancelled the handler is gone, so the tap below adds nothing.
    subscription.cancel();
    tap(38);
    EXPECT_EQ(events.size(), 3u);
}

TEST(FakeKeyboard, PressesKeysByLogicalIdOrPhysicalKey)
{
    tavrinex::testing::FakeKeyboard keyboard;
    std::vector<KeyEvent> events;
    Subscription subscription = keyboard.addHandler([&](const KeyEvent& event) { events.push_back(event); });
    // Shift Left is pressed by logical id, while tapPhysical picks a key by HID usage 0x7001C,
    // which the table above gives as Y with logical key 121.
    keyboard.press(8589934850);
    keyboard.tapPhysical(0x7001C);
    EXPECT_TRUE(keyboard.heldModifiers().shift);
    keyboard.release(8589934850);
    EXPECT_FALSE(keyboard.heldModifiers().shift);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].logicalKey, 121u);
    EXPECT_EQ(events[1].label, u"Y"_s);
    // A logical id that no key has throws invalid_argument.
    EXPECT_THROW(keyboard.tap(12345), std::invalid_argument);
}

TEST(FakeKeyboard, AKeyHeldWhenWithheldReachesNoHandlerUntilItIsPressedAgain)
{
    tavrinex::testing::FakeKeyboard keyboard;
    std::vector<std::pair<std::uint64_t, KeyEvent::Type>> heard;
    Subscription subscription = keyboard.addHandler(
        [&](const KeyEvent& event) { heard.emplace_back(event.logicalKey, event.type); });
    constexpr std::uint64_t enter = 4294967309;
    constexpr std::uint64_t shiftLeft = 8589934850;
    constexpr std::uint64_t a = 97;
    // Enter and Shift are held when withholdHeldKeys is called, so Enter's repeat and release go
    // unheard while the tap of a is heard. Only a fresh tap of Enter is heard again.
    keyboard.press(enter);
    keyboard.press(shiftLeft);
    keyboard.withholdHeldKeys();
    keyboard.repeat(enter);
    keyboard.tap(a);
    keyboard.release(enter);
    // The withheld Shift is still followed, only not heard.
    EXPECT_TRUE(keyboard.heldModifiers().shift);
    keyboard.release(shiftLeft);
    EXPECT_FALSE(keyboard.heldModifiers().shift);
    keyboard.tap(enter);

    using T = KeyEvent::Type;
    const std::vector<std::pair<std::uint64_t, T>> expected{
        {enter, T::Down}, {shiftLeft, T::Down}, {a, T::Down}, {a, T::Up}, {enter, T::Down}, {enter, T::Up}};
    EXPECT_EQ(heard, expected);
}

}  // namespace
