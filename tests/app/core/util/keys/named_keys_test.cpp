/*
 * Checks that the named key constants in named_keys agree with the platform keyboard table and
 * with course_keys. keyLabelled finds a PhysicalKey by its label by scanning HID usages, and each
 * constant is compared with that key's logicalKey written as decimal text. Key-up events built
 * from these keys are passed through getLanguageSpecificKeyCode to check the Control-arrow and
 * German space forms, and KeyCodeMapping's Control-arrow table is compared with the same
 * constants.
 */
#include "core/util/keys/named_keys.h"

#include "core/util/keys/course_key_identity.h"
#include "core/util/keys/keycode_mapping.h"
#include "platform/physical_keys.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using namespace named_keys;

// The keyboard's key with this label; the keys' HID usages all lie on page 7 below 0x70100.
const PhysicalKey& keyLabelled(const QString& label)
{
    // Returns the first usage in 0x70000 to 0x700FF whose key has this label;
    // physicalKeyForHidUsage gives null for usages with no key, which are skipped.
    for (std::uint32_t usage = 0x70000; usage < 0x70100; ++usage) {
        const PhysicalKey* key = physicalKeyForHidUsage(usage);
        if (key && QString::fromUtf16(key->label) == label)
            return *key;
    }
    // Throwing instead of returning makes an unknown label fail the test with the label in the
    // message, with no invalid reference handed back.
    throw std::invalid_argument("no key labelled " + label.toStdString());
}

TEST(NamedKeys, EachNameIsTheIdentityOfItsKeyOnTheKeyboard)
{
    // Each constant is paired with its key's label; the space key's label is a single space.
    const std::pair<QLatin1StringView, const char16_t*> keys[] = {
        {f1, u"F1"},       {f2, u"F2"},         {f3, u"F3"},           {f4, u"F4"},
        {f5, u"F5"},       {f6, u"F6"},         {f7, u"F7"},           {f8, u"F8"},
        {f9, u"F9"},       {f10, u"F10"},       {f11, u"F11"},         {f12, u"F12"},
        {enter, u"Enter"}, {escape, u"Escape"}, {tab, u"Tab"},         {backspace, u"Backspace"},
        {deleteKey, u"Delete"}, {space, u" "},  {arrowUp, u"Arrow Up"}, {arrowDown, u"Arrow Down"},
        {arrowLeft, u"Arrow Left"}, {arrowRight, u"Arrow Right"}, {home, u"Home"}, {end, u"End"},
        {shiftLeft, u"Shift Left"}, {shiftRight, u"Shift Right"},
        {controlLeft, u"Control Left"}, {controlRight, u"Control Right"},
    };
    for (const auto& [identity, label] : keys) {
        const PhysicalKey& key = keyLabelled(QString::fromUtf16(label));
        // A named key's identity is its logicalKey written in decimal.
        EXPECT_EQ(QString::number(key.logicalKey), identity) << QString::fromUtf16(label).toStdString();
    }
}

TEST(NamedKeys, PrefixedAndGermanFormsAreWhatTheKeyIdentityGives)
{
    // Builds a key-up event for the key with this label.
    const auto event = [](const char16_t* label) {
        return keyEventFor(keyLabelled(QString::fromUtf16(label)), KeyEvent::Type::Up);
    };
    // Only Control is held; the empty braces below mean no modifier at all.
    constexpr HeldModifiers control{.control = true};
    EXPECT_EQ(course_keys::getLanguageSpecificKeyCode(event(u"Arrow Left"), control), controlArrowLeft);
    EXPECT_EQ(course_keys::getLanguageSpecificKeyCode(event(u"Arrow Right"), control), controlArrowRight);
    EXPECT_EQ(course_keys::getLanguageSpecificKeyCode(event(u" "), {}), germanSpace);
    // A shifted name is the shift prefix joined to the plain name, as text.
    EXPECT_EQ(shiftPrefix + f2, shiftF2);

    const KeyCodeMapping mapping;
    EXPECT_EQ(mapping.controlArrowKeyCodeByName.value(u"LeftArrow"_s), controlArrowLeft);
    EXPECT_EQ(mapping.controlArrowKeyCodeByName.value(u"RightArrow"_s), controlArrowRight);
}

}  // namespace
}  // namespace tavrinex
