/*
 * Builds the screen that ends a test lesson and ties it to a TestSummaryController made from the
 * screen's services, its navigator dialogs and a downloader. The constructor stacks, between two
 * stretches, a hidden star rating, the focused score label and the wrapped feedback message. It
 * then subscribes render to the controller's view and starts the controller's keyboard listener.
 * render shows or hides the stars and sets the feedback text for each state. The destructor
 * cancels the subscription before disposing of the controller.
 */
#include "home/presentation/view/lesson_type_based_screens/summary_screen/test_summary_screen.h"

#include "core/util/dialogs/rating_star.h"
#include "core/util/dialogs/ui_constant.h"
#include "platform/platform_services.h"
#include "platform/screen_reader_hiding.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

constexpr int scorePointSize = 30;

QString scoreText(const QString& label) { return QStringLiteral("Test Score : ") + label; }

}  // namespace

// Members are built in declaration order, so services_ and dialogs_ exist before controller_ takes
// them.
TestSummaryScreen::TestSummaryScreen(ScreenContext& context, const TestSummaryArguments& arguments)
    : services_(context),
      dialogs_(context.navigator),
      controller_(TestSummaryServices{services_.services(), context, dialogs_, Downloader(*context.services.fileDownloader)},
                  arguments.onNext, arguments.onRetry, arguments.accuracy, arguments.speed)
{
    // The summary is worked with the keyboard alone.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);
    column->addStretch();

    content_ = new QWidget(this);
    auto* contentColumn = new QVBoxLayout(content_);
    // The rating is read once here; later states change only whether it is visible.
    contentColumn->addWidget(new RatingStar(controller_.scoreRating(), content_), 0, Qt::AlignCenter);
    column->addWidget(content_);

    // The grade label is likewise computed once, at construction.
    const QString label = testGradeLabel(controller_.grade());
    score_ = new QLabel(scoreText(label), this);
    QFont scoreFont = score_->font();
    scoreFont.setPointSize(scorePointSize);
    scoreFont.setBold(true);
    score_->setFont(scoreFont);
    score_->setAlignment(Qt::AlignCenter);
    // The score must accept focus to hold the focus that the screen hands it as its focus proxy.
    score_->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(score_);
    setFocusProxy(score_);

    auto* message = new QWidget(this);
    auto* messageColumn = new QVBoxLayout(message);
    feedback_ = new QLabel(message);
    feedback_->setWordWrap(true);
    feedback_->setAlignment(Qt::AlignCenter);
    QFont messageFont = feedback_->font();
    messageFont.setWeight(UiConstant::fontWeightOfText);
    feedback_->setFont(messageFont);
    messageColumn->addWidget(feedback_);
    column->addWidget(message);
    column->addStretch();
    // The summary says the grade itself: the screen reader finds the focused score and says nothing.
    hideFromScreenReader(*this);

    // The stars start hidden; render shows them once a state has shown set to true.
    content_->setVisible(false);
    viewListener_ = controller_.view.subscribe([this](const TestSummaryViewState& state) { render(state); });
    // Started last, after render is subscribed, so view changes driven by keys reach the screen.
    controller_.startKeyboardListener();
}

TestSummaryScreen::~TestSummaryScreen()
{
    // Cancelled before dispose, so no state sent during disposal is rendered.
    viewListener_.cancel();
    controller_.dispose();
}

void TestSummaryScreen::render(const TestSummaryViewState& state)
{
    content_->setVisible(state.shown);
    feedback_->setText(state.feedbackMessage);
}

void TestSummaryScreen::resizeEvent(QResizeEvent* event)
{
    // The message keeps a fifth of the width free on each side.
    const int margin = width() / 5;
    // The margins go on the feedback label's container, so the text wraps within the middle three
    // fifths; at a width of 1000, each side keeps 200 pixels.
    feedback_->parentWidget()->setContentsMargins(margin, 0, margin, 0);
    QWidget::resizeEvent(event);
}

}  // namespace tavrinex
