/*
 * Builds the string a navigation test uses to identify a released key: the logical key number,
 * with a Shift or Control prefix chosen by the given order. In the "de" course, a key with a
 * one-character label is swapped for its language-specific code on the branches that allow it.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/navigation_test_key_identity.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/named_keys.h"

namespace tavrinex {

QString navigationTestKeyIdentity(const KeyEvent& event, HeldModifiers held,
                                  const std::optional<QString>& courseLanguage, NavigationKeyPrefix order)
{
    const QString id = QString::number(event.logicalKey);
    // The language match ignores case; an unset language never translates.
    const bool german = courseLanguage && courseLanguage->toLower() == u"de" && event.label.size() == 1;
    const auto germanOr = [&](const QString& identity) {
        return german ? CommonFunctionUtil::shared().getLanguageSpecificKeyCode(event) : identity;
    };
    switch (order) {
    case NavigationKeyPrefix::shiftWins: {
        const QString identity = germanOr(held.control ? named_keys::controlPrefix + id : id);
        // Example: with Control and Shift both held, the result is the Shift prefix plus the id,
        // never the German code.
        return held.shift ? named_keys::shiftPrefix + id : identity;
    }
    case NavigationKeyPrefix::controlWins:
        if (held.control)
            return germanOr(named_keys::controlPrefix + id);
        return germanOr(held.shift ? named_keys::shiftPrefix + id : id);
    case NavigationKeyPrefix::shiftOnly:
        return germanOr(held.shift ? named_keys::shiftPrefix + id : id);
    }
    // Reached only for a value outside the three listed orders.
    return id;
}

}  // namespace tavrinex
