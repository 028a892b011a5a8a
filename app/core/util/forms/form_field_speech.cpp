#include "core/util/forms/form_field_speech.h"

#include "platform/text_to_speech.h"

#include <QLineEdit>

namespace tavrinex {

FormFieldSpeech::FormFieldSpeech(TextToSpeechFactory& speech, Scheduler& scheduler,
                                 std::function<QString()> courseSpeechLanguage)
    : engine_(speech.createSpeech()), scheduler_(scheduler), courseSpeechLanguage_(std::move(courseSpeechLanguage))
{
}
FormFieldSpeech::~FormFieldSpeech() { guard_.release(); pending_.cancel(); }
void FormFieldSpeech::initialize() {}
void FormFieldSpeech::speakCharacter(const FieldCursor&, ArrowDirection) {}
void FormFieldSpeech::announceVisibility(bool) {}
void FormFieldSpeech::speakAfterPause(std::uint64_t, int, const QString&) {}
void FormFieldSpeech::attempt(std::uint64_t, int, int, const QString&) {}
void FormFieldSpeech::attemptFailed(std::uint64_t, int, int, const QString&, const QString&) {}
void FormFieldSpeech::applySettings() {}
std::uint64_t FormFieldSpeech::beginRequest() { return ++request_; }

FormFieldSpeechAttachment::FormFieldSpeechAttachment(QLineEdit& field, FormFieldSpeech& speech, Secrecy secrecy)
    : QObject(&field), field_(field), speech_(speech), secret_(secrecy == Secrecy::secret)
{
}
void FormFieldSpeechAttachment::setShown(bool) {}
bool FormFieldSpeechAttachment::eventFilter(QObject*, QEvent*) { return false; }

}  // namespace tavrinex
