#pragma once

#include "core/database/tables/lesson_table.h"
#include "core/util/forms/form_validator.h"
#include "core/util/routing/screen_context.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"
#include "platform/observable.h"
#include "platform/scheduler.h"

#include <memory>
#include <optional>
#include <vector>

namespace tavrinex {

class TextToSpeech;

struct ContactDovrelState {
    // A submission has begun.
    bool started = false;
    // A submission is running.
    bool loading = false;

    bool operator==(const ContactDovrelState&) const = default;
};

// The form's places the controller can ask the screen to focus.
enum class ContactDovrelField { reason, search, lesson, description };

// The new support request: a reason, the lesson for "Lesson related issue" (found by its exact
// number or chosen in the spoken picker), a description, the check and one submission at a time.
// The screen mirrors the texts and moves the focus where asked; the lessons are the course's
// (Constants::listOfLessonTableData).
class ContactDovrelController {
public:
    ContactDovrelController(ScreenContext& context, HomeRepositoryBase& repository);
    ~ContactDovrelController();

    ContactDovrelController(const ContactDovrelController&) = delete;
    ContactDovrelController& operator=(const ContactDovrelController&) = delete;

    Observable<ContactDovrelState> contactState;
    Observable<QString> selectedReason;
    Observable<std::optional<LessonTableData>> selectedLesson;
    Observable<std::vector<LessonTableData>> matchingLessons;
    // The search field's, the lesson field's and the description's texts.
    Observable<QString> searchText;
    Observable<QString> lessonText;
    Observable<QString> reasonText;
    // The lesson picker's highlighted row.
    Observable<int> pickerHighlight{0};

    [[nodiscard]] Subscription onFocusRequested(std::function<void(ContactDovrelField)> listener)
    {
        return focusRequests_.add(std::move(listener));
    }

    bool lessonPartShown() const;
    // The learner chose a reason. The screen reader says the list's new value; the lesson search
    // that "Lesson related issue" brings is focused only after a pause, as moving the focus at
    // once cuts that value off. The form adds no voice of its own: two would speak at once.
    void reasonChosen(const QString& reason);
    // The learner changed the search text: finds the lesson with exactly that number.
    void filterList(const QString& text);
    // The lesson field gained the focus: says the chosen lesson, or how to choose one.
    void lessonFieldFocused();

    // The picker's first highlighted row: the chosen lesson's, else the first.
    int lessonPickerStartIndex() const;
    // The picker opened: its highlight moves to startIndex 100 ms later.
    void lessonPickerOpened(int startIndex);
    // A picker row gained the focus: highlighted and spoken, number and name run together.
    void lessonPickerRowFocused(int index);
    // A picker row was activated: that lesson is chosen and, 200 ms later, the lesson field
    // takes the focus.
    void setSelectedLesson(const LessonTableData& lesson);

    // "Submit": the check, then one submission; a sent request shows the confirmation whose
    // "OK" closes the form with true. A failed one leaves the form as it is.
    void submit();

private:
    void submitDetailsToServer(std::function<void(bool sent)> done);
    void submitted(const Outcome<APIResponse>& outcome, const std::function<void(bool)>& done);
    static QString lessonFieldText(const LessonTableData& lesson);
    void requestFocus(ContactDovrelField field) { focusRequests_.notify(field); }

    ScreenContext& context_;
    Scheduler& scheduler_;
    ContactDovrelUsercase usecase_;
    FormValidator validator_;
    std::vector<LessonTableData> lessons_;
    std::shared_ptr<TextToSpeech> speechEngine_;
    ListenerList<ContactDovrelField> focusRequests_;
    TimerHandle highlightTimer_;
    TimerHandle focusTimer_;
    TimerHandle searchFocusTimer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
