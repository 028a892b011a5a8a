/*
 * Builds the sub-lesson welcome screen and binds it to the controller. The progress bar follows
 * completionPercentage, the instruction follows instructionText, and START is turned plain once
 * the press-Enter prompt is shown. Each value is drawn once from its current value and then
 * subscribed. START is created only when the controller does not start the sub-lesson by itself,
 * so every use of startButton_ checks it for null.
 */
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"

#include "core/util/dialogs/ui_constant.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/components/color_changing_button.h"
#include "platform/screen_reader_hiding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

void showPercentage(QProgressBar& bar, const IntegerOrReal& percentage)
{
    // The bar hides at zero or below. The value is rounded and capped, so 37.6 shows 38 and 120
    // shows 100, while the text keeps percentageText's own form with " %".
    const double value = percentageValue(percentage);
    bar.setVisible(value > 0);
    bar.setValue(qMin(100, qRound(value)));
    bar.setFormat(percentageText(percentage) + QStringLiteral(" %"));
}

}  // namespace

// repository_ is declared before controller_, so the reference the Services take to it is already
// valid.
WelcomeToSubLEssonScreen::WelcomeToSubLEssonScreen(ScreenContext& context, bool isLessonStart, RandomSource& random)
    : repository_(HomeRemoteDatasource::instance()),
      controller_(std::make_unique<WelcomeToSublessonScreenController>(
          WelcomeToSublessonScreenController::Services{context, repository_, random}, isLessonStart))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);

    // The bar: the lesson's title, which holds the keyboard focus as the screen opens, and the
    // progress at the right.
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(Constants::currentLessonTitle, this);
    // START stays the one element Tab reaches.
    title->setFocusPolicy(Qt::ClickFocus);
    title->setAlignment(Qt::AlignCenter);
    bar->addWidget(title, 1);
    // Focusing the screen forwards to the title, which ClickFocus keeps out of the Tab order.
    setFocusProxy(title);
    progressBar_ = new QProgressBar(this);
    progressBar_->setRange(0, 100);
    progressBar_->setTextVisible(true);
    progressBar_->setFixedWidth(160);
    bar->addWidget(progressBar_);
    column->addLayout(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The label has no parent until setWidget gives it to the scroll area.
    instruction_ = new QLabel;
    instruction_->setWordWrap(true);
    instruction_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    QFont font = instruction_->font();
    font.setWeight(UiConstant::getTextStyleForText().weight);
    instruction_->setFont(font);
    scroll->setWidget(instruction_);
    column->addWidget(scroll, 1);

    WelcomeToSublessonScreenController& controller = *controller_;
    if (!controller.autoStartLesson()) {
        // The button reports each focus change to the controller. It captures the controller by
        // reference, which is why the destructor acts on the button before disposing of the
        // controller.
        startButton_ = new ColorChangingButton([&controller](bool hasFocus) { controller.buttonGetFocused(hasFocus); },
                                               this);
        column->addWidget(startButton_, 0, Qt::AlignHCenter | Qt::AlignBottom);
    }
    // The screen says everything itself: the screen reader finds its focus and says nothing.
    hideFromScreenReader(*this);

    // The current values are drawn before subscribing, so the screen is complete from the first
    // frame.
    showPercentage(*progressBar_, controller.completionPercentage.value());
    instruction_->setText(controller.instructionText.value());
    percentage_ = controller.completionPercentage.subscribe(
        [this](const IntegerOrReal& percentage) { showPercentage(*progressBar_, percentage); });
    instructionText_ = controller.instructionText.subscribe([this](const QString& text) { instruction_->setText(text); });
    promptShown_ = controller.pressEnterPromptShown.subscribe([this](bool shown) {
        // Only a shown prompt acts; a later false never restores the button's colours.
        if (shown && startButton_)
            startButton_->becomePlain();
    });
}

WelcomeToSubLEssonScreen::~WelcomeToSubLEssonScreen()
{
    // The button outlives the controller by the widget's own clean-up.
    if (startButton_)
        startButton_->becomePlain();
    // dispose runs last, after the button has been turned plain.
    controller_->dispose();
}

}  // namespace tavrinex
