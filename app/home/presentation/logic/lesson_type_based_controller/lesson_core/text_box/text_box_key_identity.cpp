/*
 * Turns a released key into the identity string that the lesson's commands compare against, using
 * the German course's own mapping for one-character keys.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_key_identity.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/named_keys.h"

namespace tavrinex {

QString textBoxKeyIdentity(const KeyEvent& event, HeldModifiers held, const std::optional<QString>& courseLanguage)
{
    if (courseLanguage && courseLanguage->toLower() == u"de" && event.label.size() == 1)
        return CommonFunctionUtil::shared().getLanguageSpecificKeyCode(event);
    const QString id = QString::number(event.logicalKey);
    // Shift is checked first, so with Control and Shift both held only the Shift prefix is added.
    if (held.shift)
        return named_keys::shiftPrefix + id;
    return held.control ? named_keys::controlPrefix + id : id;
}

}  // namespace tavrinex
