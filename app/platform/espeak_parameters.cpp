#include "platform/espeak_parameters.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>

namespace tavrinex {

EspeakParameters toEspeakParameters(double rate, double pitch, double volume)
{
    // Rate 0.5 is espeak's normal speed and the scale is linear: 0.3 gives the slower speech of
    // single characters.
    const int wordsPerMinute = static_cast<int>(std::lround(rate / 0.5 * espeakRATE_NORMAL));
    return EspeakParameters{
        std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM),
        std::clamp(static_cast<int>(std::lround(pitch * 50)), 0, 100),
        std::clamp(static_cast<int>(std::lround(volume * 100)), 0, 200),
    };
}

QString espeakVoiceFor(const QString& locale)
{
    // espeak-ng names the American English voice by region; the others by language alone.
    const QString lower = locale.toLower().replace(u'_', u'-');
    if (lower == QStringLiteral("en-us"))
        return lower;
    return lower.section(u'-', 0, 0);
}

}  // namespace tavrinex
