/*
 * Maps a stored course code to its F10 help text from a fixed table built on the first call. The
 * lookup ignores case and surrounding blanks. A course missing from the table, or no course at
 * all, gives an empty string.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/f10_help_text.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::key_acquaintance {

QString f10HelpText(const std::optional<QString>& courseLanguage)
{
    // Marathi keeps two blanks after "दाबा"; Kannada joins "ಕೀಬೋರ್ಡ್" to its ending with a ZWNJ.
    static const QHash<QString, QString> texts{
        {u"hi"_s, u"F10 विंडोज़ की एक महत्वपूर्ण Key है। इसे दबाने से कीबोर्ड ब्लॉक हो सकता है। इसे अनब्लॉक करने के लिए, F10 की दोबारा दबाएं, और फिर आगे दिए गए Task को पूरा करें।"_s},
        {u"mr"_s, u"F10 हि एक महत्त्वाची की आहे. ही की दाबल्यावर कीबोर्ड ब्लॉक होऊ शकतो. कीबोर्डला अनब्लॉक करण्यासाठी, F10 की परत एकदा दाबा  आणि पुढे दिला गेलेला Task पूर्ण करा"_s},
        {u"en_mr"_s, u"F10 हि एक महत्त्वाची key आहे. ही key दाबल्यावर keyboard ब्लॉक होऊ शकतो. कीबोर्डला अनब्लॉक करण्यासाठी, F10 key परत एकदा दाबा आणि पुढे दिला गेलेला Task पूर्ण करा"_s},
        {u"en"_s, u"F10 is an important key. When you press it, the keyboard is blocked. To unblock the keyboard, press any other key except the keys in Row 1 on the keyboard and complete the given task."_s},
        {u"de"_s, u"F10 ist eine wichtige Taste. Wenn Sie sie drücken, wird die Tastatur gesperrt. Um die Tastatur zu entsperren, drücken Sie eine andere Taste außer den Tasten in der ersten Reihe der Tastatur und führen Sie die gegebene Aufgabe aus."_s},
        {u"en_hi"_s, u"F10 विंडोज़ की एक महत्वपूर्ण Key है। इसे दबाने से कीबोर्ड ब्लॉक हो जाता है। इसे अनब्लॉक करने के लिए, कीबोर्ड की Row 1 की Keys को छोड़कर, किसी अन्य Key को दबाएं, और दिए गए Task को पूरा करें।"_s},
        {u"en_kn"_s, u"F10 ಒಂದು ಪ್ರಮುಖ ಕೀಲಿಯಾಗಿದೆ. ನೀವು ಅದನ್ನು ಒತ್ತಿದಾಗ, ಕೀಬೋರ್ಡ್ ನಿರ್ಬಂಧಿಸಲ್ಪಡುತ್ತದೆ. ಕೀಬೋರ್ಡ್ ಅನ್ನು ಅನಿರ್ಬಂಧಿಸಲು, ಕೀಬೋರ್ಡ್\u200Cನಲ್ಲಿ ಸಾಲು 1 ರಲ್ಲಿರುವ ಕೀಲಿಗಳನ್ನು ಹೊರತುಪಡಿಸಿ ಬೇರೆ ಯಾವುದೇ ಕೀಲಿಯನ್ನು ಒತ್ತಿ ಮತ್ತು ನೀಡಿರುವ ಕಾರ್ಯವನ್ನು ಪೂರ್ಣಗೊಳಿಸಿ."_s},
    };
    // With no stored course, the function returns empty without reading the table.
    if (!courseLanguage)
        return {};
    // Table keys are lower case while stored codes are upper case, so "EN_MR" and " en_mr " both
    // become "en_mr". QHash::value returns an empty QString for a code that is not in the table,
    // such as "fr".
    return texts.value(courseLanguage->toLower().trimmed());
}

}  // namespace tavrinex::key_acquaintance
