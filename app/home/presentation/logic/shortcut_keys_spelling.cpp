/*
 * Spells a word aloud on a lesson's audio player. First the whole word is said, then each of its
 * UTF-16 units one at a time. Each unit comes from its recording when the character catalogue
 * names one, otherwise from text-to-speech in the course's spelling language. spellWord stores the
 * items in spelling_ and starts the first one. It then subscribes to the player, and each
 * completion that follows a request makes onSpellingPlayerState move on to the next item.
 * speechRequested_ is shared between speak, the player listener and the fallback path.
 */
#include "core/util/configuration/character_catalogue.h"
#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"
#include "core/util/content/course_catalogue.h"
#include "core/util/content/recording_or_speech.h"
#include "home/presentation/logic/shortcut_keys_implementation.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Each word, then each of its characters; words are split at every blank.
QStringList spellingItems(const QString& text)
{
    // Split keeps empty parts, so the list is never empty, even for "". Two blanks in a row add an
    // empty word with no characters. For example "ab c" gives "ab", "a", "b", "c", "c".
    QStringList items;
    for (const QString& word : text.split(u' ')) {
        items << word;
        for (const QChar unit : word)
            items << QString(unit);
    }
    return items;
}

// The voice of items without a recording: the typed letters' language. The stored code is
// trimmed here, unlike elsewhere.
QString spellingLanguage()
{
    const QString code = CommonFunctionUtil::shared().getCurrentCourseLanguage().value_or(QString()).trimmed();
    const Course* course = findCourse(code);
    // A course code that findCourse does not know falls back to Hindi speech.
    return course ? course->spellingSpeech.toString() : u"hi-IN"_s;
}

// Short items are spoken slowly enough to be told apart.
constexpr qsizetype slowSpeechBelow = 3;
// Items shorter than three UTF-16 units, such as "a" or "ab", are spoken at rate 0.3. "abc" and
// longer keep the engine's default rate.
constexpr double slowSpeechRate = 0.3;

struct SpellingItem {
    QString spokenText;
    QString fileName;
};

// What the course's character catalogue says about an item.
SpellingItem spellingItem(const QString& item)
{
    const CharacterCatalogue catalogue = Constants::otherMasterCharactersTableData;
    const OtherMasterCharactersTableData* row = findCharacterBySymbol(catalogue, item);
    // Without a catalogue row the file name is empty, so playRecordingOrSpeak gets no recording to
    // play.
    return {spokenCharacter(row, item), row ? row->translatedAudio : QString()};
}

}  // namespace

void ShortcutKeyImplementation::spellWord(std::shared_ptr<TextToSpeech> speech, const QString& text, Step perItem,
                                          std::shared_ptr<AudioPlayer> player)
{
    // Cancelling first stops an earlier spelling's listener from advancing through the new items.
    spellingListener_.cancel();
    if (!player)
        return;
    // Only a weak reference to the player is kept, so a released or destroyed player just ends the
    // spelling at its next completion.
    spelling_ = {spellingItems(text), 0, std::move(speech), std::move(perItem), player};
    for (const QString& item : spelling_.items)
        logDeveloper(u"Spelling item: "_s + item);
    try {
        speakSpellingItem(spelling_.items.front(), player);
        // Set again after the first request so that the first completion advances to item 1.
        speechRequested_ = true;
        spellingListener_ =
            player->onPlayerStateChanged(guard_.wrap([this](PlayerState state) { onSpellingPlayerState(state); }));
    } catch (const std::exception& error) {
        logDeveloper(u"Spelling could not start: "_s + QString::fromUtf8(error.what()));
        // When the first item cannot be requested through the player, it is spoken directly, and
        // on finishing it reports the player as completed.
        speakFirstItemInstead(player);
    }
}

void ShortcutKeyImplementation::speak(const QString& text, const std::shared_ptr<TextToSpeech>& speech,
                                      const QString& folder, const QString& fileName,
                                      const std::shared_ptr<AudioPlayer>& player, const Step& perItem)
{
    // A released player would reject the calls below, so such a call is dropped silently.
    if (!player || player->state() == PlayerState::released)
        return;
    // Stops the player and the caller's engine before the new item, so two items never overlap.
    player->stop();
    if (speech)
        speech->stop();
    if (perItem)
        perItem();
    speechRequested_ = true;
    logDeveloper(u"Spelling: "_s + text);
    // A fresh engine for each item; keeping it in itemSpeech_ keeps it alive while it speaks.
    itemSpeech_ = newSpeech();
    if (text.size() < slowSpeechBelow) {
        itemSpeech_->setSpeechRate(slowSpeechRate);
        itemSpeech_->setPitch(1.0);
    }
    playRecordingOrSpeak(player, itemSpeech_, {folder, fileName, text, spellingLanguage()});
}

void ShortcutKeyImplementation::speakSpellingItem(const QString& item, const std::shared_ptr<AudioPlayer>& player)
{
    const SpellingItem prepared = spellingItem(item);
    speak(prepared.spokenText, spelling_.speech, Constants::getCharacterAudioFilePath(), prepared.fileName, player,
          spelling_.perItem);
}

void ShortcutKeyImplementation::onSpellingPlayerState(PlayerState state)
{
    // Completions that were not asked for (for example the player's own stop) are ignored.
    // Clearing the flag means a repeated completion for the same item cannot skip the next one.
    if (state != PlayerState::completed || !speechRequested_)
        return;
    speechRequested_ = false;
    spelling_.next += 1;
    const auto player = spelling_.player.lock();
    // Past the last item, or once the player is gone, the spelling just stops; the listener
    // remains but does nothing further.
    if (spelling_.next >= spelling_.items.size() || !player)
        return;
    try {
        speakSpellingItem(spelling_.items[spelling_.next], player);
    } catch (const std::exception& error) {
        logDeveloper(u"Spelling stopped: "_s + QString::fromUtf8(error.what()));
    }
}

void ShortcutKeyImplementation::speakFirstItemInstead(const std::shared_ptr<AudioPlayer>& player)
{
    itemSpeech_ = newSpeech();
    itemSpeech_->setLanguage(spellingLanguage());
    itemSpeech_->setCompletionHandler(guard_.wrap([this, weakPlayer = std::weak_ptr<AudioPlayer>(player)] {
        // Marks a request so that the reported completion advances the spelling to the next item.
        speechRequested_ = true;
        reportPlayerCompleted(weakPlayer);
    }));
    itemSpeech_->speak(spellingItem(spelling_.items.front()).spokenText);
}

std::shared_ptr<TextToSpeech> ShortcutKeyImplementation::newSpeech() { return lesson_.screen.services.speech->createSpeech(); }

}  // namespace tavrinex
