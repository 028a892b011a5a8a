/*
 * Builds and renders the screen of a lesson answered in a text box. build wires the type's
 * controller, box model and policy into a LessonScreenFrame that fills the screen. render reads
 * the controller's record and the type's look and hands the frame a callback that makes the
 * content with textBoxLessonContent. The content passes the record, its sub-task success flag
 * masked by the policy, to lessonTextLines, and adds the box only when the look has one and the
 * policy allows it. The destructor cancels both subscriptions before deleting the frame and then
 * the controller.
 */
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"

#include "core/util/content/content_text.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_text_box.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"

#include <QVBoxLayout>

namespace tavrinex {
namespace {

constexpr int largeSuccessPoints = 20;

// With boxOnlyWithTaskText false the box shows whatever the record holds; with it true, only when
// the record has a task whose preloaded text is non-empty.
bool showsBox(const LessonRecord& record, const TextBoxPolicy& policy)
{
    return !policy.boxOnlyWithTaskText || (record.task && !contentText(record.task->preloadedText).isEmpty());
}

}  // namespace

QWidget* textBoxLessonContent(const LessonRecord& record, TextBoxModel& box, const TextBoxPolicy& policy,
                              const TextBoxLessonLook& look)
{
    // The caller's record is const, so a copy carries the success flag, which is cleared when the
    // policy hides sub-task success text.
    LessonRecord shown = record;
    shown.showSubTaskInfoSuccess = shown.showSubTaskInfoSuccess && policy.showsSubTaskSuccessText;
    // The callback puts the box, centered, into the column of lines; the options set the opening
    // line, a 20-point success text when the policy asks for a large one, and whether the success
    // text shows at all or also above the box.
    return lessonTextLines(shown, [&](QVBoxLayout& lines) {
        if (look.hasBox && showsBox(record, policy))
            lines.addWidget(new LessonTextBox(box, policy.boxWidth, look.boxShown), 0, Qt::AlignHCenter);
    }, {.openingLine = look.openingLine,
        .subTaskSuccessPoints = policy.largeSubTaskSuccessText ? std::optional(largeSuccessPoints) : std::nullopt,
        .subTaskSuccessAlsoAbove = policy.successTextPlace == SuccessTextPlace::aboveAndBelowBox,
        .subTaskSuccessShown = policy.successTextPlace != SuccessTextPlace::hidden});
}

void TextBoxLessonScreen::build(const QString& name, std::unique_ptr<LessonSkeleton> controller, TextBoxModel& box,
                                const TextBoxPolicy& policy)
{
    setObjectName(name);
    controller_ = std::move(controller);
    box_ = &box;
    policy_ = &policy;
    // The frame is a child of this screen and works on the controller; it reaches the keyboard and
    // scheduler through the screen's services.
    frame_ = new LessonScreenFrame(services_.services().keyboard, services_.services().scheduler, *controller_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    // Focus given to the screen passes on to the frame.
    setFocusProxy(frame_);
}

TextBoxLessonScreen::~TextBoxLessonScreen()
{
    // Cancelled first, so no state change can call render while the frame or controller is being
    // taken down.
    state_.cancel();
    typeState_.cancel();
    // The frame hands the controller its key handler: it goes before the controller.
    delete frame_;
    controller_.reset();
}

void TextBoxLessonScreen::mousePressEvent(QMouseEvent* event)
{
    // The frame lets the pointer through; a press anywhere gives the box its focus back.
    if (tapOutside_)
        tapOutside_();
    QWidget::mousePressEvent(event);
}

void TextBoxLessonScreen::render()
{
    const LessonRecord record = controller_->record();
    // A type that gives no look gets the defaults: no opening line, the box present and its text
    // shown.
    const TextBoxLessonLook look = look_ ? look_() : TextBoxLessonLook{};
    // The record is read once here and the same copy feeds both the frame and the content it
    // builds.
    frame_->render(record, [&] { return textBoxLessonContent(record, *box_, *policy_, look); });
}

}  // namespace tavrinex
