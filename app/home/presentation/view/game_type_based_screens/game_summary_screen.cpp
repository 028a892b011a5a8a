/*
 * Builds the game summary page as a stack of loading, failure and result pages and switches
 * between them on each change of the controller's load state. The constructor points the
 * controller's startKeyboardListener at its init, subscribes render to the load state and only
 * then calls loadSummary. The first loaded state adds the star rating; each loaded state fills the
 * grade and encouragement and hands the focus proxy to the grade, and the audio plays on the first
 * only.
 */
#include "home/presentation/view/game_type_based_screens/game_summary_screen.h"

#include "core/util/dialogs/rating_star.h"
#include "core/util/dialogs/ui_constant.h"
#include "platform/screen_reader_hiding.h"

#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

// Point size of the grade text.
constexpr int scorePointSize = 30;

QLabel* centredText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

GameSummaryScreen::GameSummaryScreen(ScreenContext& context, const GameSummaryArguments& arguments)
    : services_(context), controller_(services_.services(), context, arguments)
{
    setObjectName(QStringLiteral("GameSummaryScreen"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);
    body_ = new QStackedWidget(this);
    column->addWidget(body_);

    loading_ = new QWidget(body_);
    auto* spinner = new QProgressBar(loading_);
    spinner->setRange(0, 0);
    auto* loadingColumn = new QVBoxLayout(loading_);
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    body_->addWidget(loading_);

    failed_ = centredText(QStringLiteral("Error occurred while fetching the data! "), body_);
    body_->addWidget(failed_);

    result_ = buildResult();
    body_->addWidget(result_);
    // The summary says the grade itself: the screen reader finds the focused score and says nothing.
    hideFromScreenReader(*this);

    // Whenever the controller calls startKeyboardListener, its init runs.
    controller_.startKeyboardListener = [this] { controller_.init(); };
    // Subscribed before loadSummary is called, so its state changes reach render.
    loadListener_ = controller_.load.subscribe([this](GameSummaryLoad load) { render(load); });
    controller_.loadSummary();
}

GameSummaryScreen::~GameSummaryScreen()
{
    // The listener is cancelled before dispose, so render does not run on the controller's later
    // changes.
    loadListener_.cancel();
    controller_.dispose();
}

QWidget* GameSummaryScreen::buildResult()
{
    // The result scrolls when it does not fit; its content resizes with the view.
    auto* scroll = new QScrollArea(body_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);

    auto* stars = new QWidget(content);
    starsColumn_ = new QVBoxLayout(stars);

    score_ = centredText(QString(), content);
    QFont scoreFont = score_->font();
    scoreFont.setPointSize(scorePointSize);
    scoreFont.setBold(true);
    score_->setFont(scoreFont);
    // The grade is the only part of the page that takes the focus.
    score_->setFocusPolicy(Qt::StrongFocus);

    auto* message = new QWidget(content);
    auto* messageColumn = new QVBoxLayout(message);
    encouragement_ = centredText(QString(), message);
    QFont messageFont = encouragement_->font();
    messageFont.setWeight(UiConstant::fontWeightOfText);
    encouragement_->setFont(messageFont);
    messageColumn->addWidget(encouragement_);

    // Equal stretches before, between and after the stars, grade and message spread them evenly
    // down the page.
    column->addStretch();
    column->addWidget(stars);
    column->addStretch();
    column->addWidget(score_);
    column->addStretch();
    column->addWidget(message);
    column->addStretch();
    scroll->setWidget(content);
    return scroll;
}

void GameSummaryScreen::render(GameSummaryLoad load)
{
    switch (load) {
    case GameSummaryLoad::loading:
        body_->setCurrentWidget(loading_);
        return;
    case GameSummaryLoad::failed:
        body_->setCurrentWidget(failed_);
        // Failure drops the focus proxy, so focusing the page focuses the page itself.
        setFocusProxy(nullptr);
        return;
    case GameSummaryLoad::loaded:
        break;
    }
    const ScoreModel& score = controller_.scoreModel();
    // The stars are built from the first loaded score only; later loaded states keep them.
    if (starsColumn_->isEmpty()) {
        auto* stars = new RatingStar(score.scorePercentage);
        // Named as it is built, apart from the screen.
        hideFromScreenReader(*stars);
        starsColumn_->addWidget(stars, 0, Qt::AlignCenter);
    }
    score_->setText(controller_.testScoreString());
    encouragement_->setText(score.encouragementText);
    setFocusProxy(score_);
    body_->setCurrentWidget(result_);
    // Built once: later layouts neither grade nor play again.
    if (!audioStarted_) {
        audioStarted_ = true;
        controller_.playAudios();
    }
}

}  // namespace tavrinex
