#pragma once

#include "core/util/enums/enumerations.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QLineEdit;

namespace tavrinex {

class TextToSpeech;
class TextToSpeechFactory;

// What Left or Right moves over: a field's text, its cursor (the selection's base), whether
// its characters are hidden on screen and whether they are secret (a password, also when shown).
struct FieldCursor {
    QString text;
    int cursor = 0;
    bool concealed = false;
    bool secret = false;
};

// The speech of one account form, on an engine of its own: the character the cursor reaches
// with Left or Right, and whether a password is now visible. A hidden character is spoken as
// "star", and no character ever reaches the log. The newest character or announcement wins;
// nothing scheduled runs after this object is gone.
class FormFieldSpeech {
public:
    // courseSpeechLanguage: the language the engine returns to after a visibility announcement;
    // unset, the stored course's speech language.
    FormFieldSpeech(TextToSpeechFactory& speech, Scheduler& scheduler,
                    std::function<QString()> courseSpeechLanguage = {});
    ~FormFieldSpeech();

    FormFieldSpeech(const FormFieldSpeech&) = delete;
    FormFieldSpeech& operator=(const FormFieldSpeech&) = delete;

    // Sets the engine up ("en-US", rate 0.5, volume 1.0, pitch 1.0). Speaking does it on first
    // use; a form that wants it ready early calls it when it starts.
    void initialize();
    // `field` as it is before the key moves its cursor.
    void speakCharacter(const FieldCursor& field, ArrowDirection direction);
    // "Pin is visible on screen" or "Pin is not visible on screen".
    void announceVisibility(bool visible);

private:
    struct Utterance {
        QString text;
        bool secret = false;  // spoken as a secret, so no record of the speech holds it
    };

    void speakAfterPause(std::uint64_t request, int position, const Utterance& utterance);
    void attempt(std::uint64_t request, int number, int position, const Utterance& utterance);
    void attemptFailed(std::uint64_t request, int number, int position, const Utterance& utterance,
                       const QString& reason);
    void applySettings();
    std::uint64_t beginRequest();

    std::shared_ptr<TextToSpeech> engine_;
    Scheduler& scheduler_;
    std::function<QString()> courseSpeechLanguage_;
    bool ready_ = false;
    std::uint64_t request_ = 0;
    TimerHandle pending_;
    LifetimeGuard guard_;
};

// Speaks through `speech` the character Left or Right reaches in `field` (key-down only, not
// repeats); the field still moves its cursor. A secret field starts hidden and says "star" for
// every character until it is shown. Owned by the field; `speech` outlives it.
class FormFieldSpeechAttachment final : public QObject {
public:
    enum class Secrecy { plain, secret };

    FormFieldSpeechAttachment(QLineEdit& field, FormFieldSpeech& speech, Secrecy secrecy = Secrecy::plain);

    // Shows or hides a secret field's characters (its echo mode), which also decides what is
    // spoken. Announcing the change is the form's business.
    void setShown(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& field_;
    FormFieldSpeech& speech_;
    bool secret_;
};

}  // namespace tavrinex
