/*
 * Runs the support-request form. The learner chooses a reason, picks a lesson when the reason is
 * lesson-related, types details and submits them through the use case. Selection, search text, the
 * matching lessons and submit state are observable values the screen reads. Timers move focus or
 * the picker highlight after short pauses. A speech engine reads the lesson field and the picker
 * rows aloud. Submitting first validates the fields and focuses the first failing one. It then
 * sends once at a time and shows a confirmation dialog on success.
 */
#include "home/presentation/logic/support_requests/contact_dovrel_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/http/loggable_error.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/support_requests/request_done_dialog.h"
#include "home/presentation/logic/support_requests/support_request_texts.h"
#include "platform/diagnostic_log.h"
#include "platform/text_to_speech.h"

#include <chrono>

namespace tavrinex {
namespace {

using std::chrono::milliseconds;

// Long enough for a screen reader to say the longest reason at its usual rate.
constexpr milliseconds kReasonHeardPause{1500};

}  // namespace

// The first complaint reason is selected at start; at(0) throws when the list is empty. Every
// lesson matches until something is typed.
ContactDovrelController::ContactDovrelController(ScreenContext& context, HomeRepositoryBase& repository)
    : selectedReason(Constants().complaintReasons.at(0)),
      context_(context),
      scheduler_(*context.services.scheduler),
      usecase_(repository),
      validator_(context),
      lessons_(Constants::listOfLessonTableData)
{
    matchingLessons.set(lessons_);
    speechEngine_ = context.services.speech->createSpeech();
    speechEngine_->setLanguage(CommonFunctionUtil::shared().getForCurrentLanguageTTS(true));
    speechEngine_->setPitch(1.1);
    speechEngine_->setSpeechRate(0.5);
    speechEngine_->setVolume(1.0);
}

ContactDovrelController::~ContactDovrelController()
{
    guard_.release();
    highlightTimer_.cancel();
    focusTimer_.cancel();
    searchFocusTimer_.cancel();
    speechEngine_->stop();
}

bool ContactDovrelController::lessonPartShown() const { return selectedReason.value() == lessonRelatedReason; }

void ContactDovrelController::reasonChosen(const QString& reason)
{
    selectedReason.set(reason);
    searchFocusTimer_.cancel();
    // Focus moves to the search field only for the lesson-related reason, after a pause that lets
    // the chosen reason be heard. A new choice cancels a pending move.
    if (lessonPartShown())
        searchFocusTimer_ = scheduler_.runAfter(kReasonHeardPause, guard_.wrap([this] { requestFocus(ContactDovrelField::search); }));
}

QString ContactDovrelController::lessonFieldText(const LessonTableData& lesson)
{
    // For example lesson 3 named "Vowels" becomes "3-Vowels".
    return QString::number(lesson.number) + QStringLiteral("-") + lesson.name;
}

void ContactDovrelController::filterList(const QString& text)
{
    searchText.set(text);
    // Each edit clears the previous selection and matches before searching again.
    matchingLessons.set({});
    selectedLesson.set(std::nullopt);
    lessonText.set(QString());
    if (text.isEmpty()) {
        matchingLessons.set(lessons_);
        return;
    }
    std::vector<LessonTableData> found;
    for (const LessonTableData& lesson : lessons_) {
        // Only an exact number matches: "12" finds lesson 12, not 120. With no match the list
        // stays empty and nothing is selected.
        if (QString::number(lesson.number) == text)
            found.push_back(lesson);
    }
    if (found.empty())
        return;
    lessonText.set(lessonFieldText(found.front()));
    selectedLesson.set(found.front());
    matchingLessons.set(std::move(found));
}

void ContactDovrelController::lessonFieldFocused()
{
    logStandardOutput(QStringLiteral("TextField has gained focus"));
    speechEngine_->stop();
    const QString text = lessonText.value();
    speechEngine_->speak(text.isEmpty() ? QStringLiteral("Select Lesson,tap to activate")
                                        : QStringLiteral("Selected Lesson ") + text);
}

int ContactDovrelController::lessonPickerStartIndex() const
{
    // Nothing typed or nothing matched opens the picker at its first row.
    if (lessonText.value().isEmpty() || matchingLessons.value().empty())
        return 0;
    // The first match's position in the full list is found by its server id, since the picker
    // shows every lesson.
    const QString wanted = matchingLessons.value().front().serverId;
    for (std::size_t index = 0; index < lessons_.size(); ++index) {
        if (lessons_[index].serverId == wanted)
            return static_cast<int>(index);
    }
    return 0;
}

void ContactDovrelController::lessonPickerOpened(int startIndex)
{
    // The highlight starts at row 0 and moves to startIndex after 100 ms, giving the picker time
    // to build its rows first.
    pickerHighlight.set(0);
    highlightTimer_.cancel();
    highlightTimer_ = scheduler_.runAfter(milliseconds(100), guard_.wrap([this, startIndex] { pickerHighlight.set(startIndex); }));
}

void ContactDovrelController::lessonPickerRowFocused(int index)
{
    // Indexes outside the full lesson list are ignored.
    if (index < 0 || index >= static_cast<int>(lessons_.size()))
        return;
    pickerHighlight.set(index);
    const LessonTableData& lesson = lessons_[static_cast<std::size_t>(index)];
    speechEngine_->speak(QString::number(lesson.number) + lesson.name);
}

void ContactDovrelController::setSelectedLesson(const LessonTableData& lesson)
{
    // A pending highlight move from opening the picker is cancelled, so it cannot override the
    // choice.
    highlightTimer_.cancel();
    searchText.set(QString());
    matchingLessons.set({lesson});
    lessonText.set(lessonFieldText(lesson));
    selectedLesson.set(lesson);
    focusTimer_.cancel();
    // Focus returns to the lesson field after 200 ms, letting the picker close first.
    focusTimer_ = scheduler_.runAfter(milliseconds(200), guard_.wrap([this] { requestFocus(ContactDovrelField::lesson); }));
}

void ContactDovrelController::submit()
{
    const QString reason = selectedReason.value().trimmed();
    const QString lesson = selectedLesson.value() ? selectedLesson.value()->name : QString();
    validator_.validateContactDovrelData(reason, lesson, reasonText.value().trimmed(), guard_.wrap([this](FormFields failing) {
        // On none the switch breaks and the request is sent; on a failing field, focus goes to
        // that field and nothing is sent.
        switch (failing) {
        case FormFields::none:
            break;
        case FormFields::reasonType:
            return requestFocus(ContactDovrelField::reason);
        case FormFields::lessonType:
            return requestFocus(ContactDovrelField::lesson);
        case FormFields::reasonDetailsText:
            return requestFocus(ContactDovrelField::description);
        default:
            return;
        }
        submitDetailsToServer(guard_.wrap([this](bool sent) {
            if (sent)
                showRequestDoneDialog(context_.navigator, QStringLiteral("Request Submitted Successfully"));
        }));
    }));
}

void ContactDovrelController::submitDetailsToServer(std::function<void(bool)> done)
{
    // A second submit while one is loading is refused with done(false), so a request is never sent
    // twice at once.
    if (contactState.value().loading) {
        logDeveloper(QStringLiteral("Already busy in submitting data on server"));
        done(false);
        return;
    }
    contactState.set({.started = true, .loading = true});
    const QString title = selectedReason.value();
    // The lesson id is sent only with the lesson-related reason; other reasons send an empty id
    // even if a lesson was picked earlier.
    const QString lessonId = lessonPartShown() && selectedLesson.value() ? selectedLesson.value()->serverId : QString();
    try {
        usecase_.call(lessonId, reasonText.value(), title,
                      guard_.wrap([this, done](const Outcome<APIResponse>& outcome) { submitted(outcome, done); }));
    } catch (...) {
        logDeveloper(QStringLiteral("Exception occur in creating user on server ") + loggableError(std::current_exception()));
        contactState.set({.started = true, .loading = false});
        done(false);
    }
}

void ContactDovrelController::submitted(const Outcome<APIResponse>& outcome, const std::function<void(bool)>& done)
{
    bool sent = false;
    try {
        // value() is expected to throw for a failed outcome, which counts as not sent. Either way,
        // loading is cleared before done runs.
        sent = outcome.value().success() != nullptr;
    } catch (...) {
        logDeveloper(QStringLiteral("Exception occur in creating user on server ") + loggableError(std::current_exception()));
    }
    contactState.set({.started = true, .loading = false});
    done(sent);
}

}  // namespace tavrinex
